// The moves of the soup's playthroughs that its tests use one by one.
#pragma once

#include "support/Player.h"

namespace cookplay::soup {

inline constexpr const char* spoon = "EV_soupview_p2_soup_spoon.png";

// Oil and the six vegetables, until the whisk comes.
void fillWok(Player& player);
// The batter and the water.
void thickenAndThin(Player& player);

void sprinkleCoriander(Player& player);

// Where the finger is when the spoon scoops, and when it feeds.
Point overSoup();
Point overMouth();
// One attempt.
void feedSpoonful(Player& player);

}  // namespace cookplay::soup
