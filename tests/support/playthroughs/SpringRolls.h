// The parts of the spring rolls' playthroughs, for tests that play only some of a step.
#pragma once

#include "support/playthroughs/Wok.h"

namespace cookplay::springroll {

inline constexpr const char* fillingOnSpoon = "p1_srv_done_spoon_masala.png";
inline constexpr const char* smallDish = "p1_srv_small_dish.png";
inline constexpr const char* rawRoll = "p2_srv_wrapper_ani_12.png";
inline constexpr const char* friedRoll = "p2_srv_wrapper_ani_11.png";
inline constexpr const char* servedRoll = "srv_p4_chinese_roll?.png";

// Everything in the wok, until the serving spoon comes.
void cookFilling(Player& player);

// Batter, until the serving spoon comes.
void spreadWrapper(Player& player);
void fillWrapper(Player& player);
// The wrapper's picture after so many folds.
std::string foldedWrapper(int folds);
// Follows the arrows until so many folds are done.
void foldWrapper(Player& player, int folds);
// Until the roll lies on the dish.
void plateRoll(Player& player);

// Until the first roll is in the oil.
void tipRollsIn(Player& player);
void liftRollsOut(Player& player);

void eatRolls(Player& player);
void drinkSoup(Player& player, int spoonfuls);

}  // namespace cookplay::springroll
