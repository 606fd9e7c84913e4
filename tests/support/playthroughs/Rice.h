// The moves of the fried rice's playthroughs that its tests use one by one.
#pragma once

#include "support/Player.h"

namespace cookplay::rice {

inline constexpr const char* paddle = "rv_p0_rice_washtools_1.png";
inline constexpr const char* wholeEgg = "rv_p4_eggtool.png";
inline constexpr const char* riceInBowl = "eattingview_rv_p6_bowlrice.png";

// Rice and water, until the paddle comes.
void fillBowl(Player& player);
// Where the finger is when the paddle's head is in the middle of the bowl.
Point rubbingPoint();

// Everything up to the switch being pressed.
void startCooker(Player& player);

void dropTofuIntoOil(Player& player);

// Oil and the three eggs, until the whisk comes.
void crackEggs(Player& player);

// One attempt.
void feedBite(Player& player);

}  // namespace cookplay::rice
