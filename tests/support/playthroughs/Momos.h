// The pieces of the momos' playthroughs that their tests also play alone.
#pragma once

#include "support/Player.h"

namespace cookplay::momos {

inline constexpr const char* water = "momos_TrayWater.png";
inline constexpr const char* oil = "momos_TrayOil.png";
inline constexpr const char* stoveSwitch = "momos_stove_switch_*.png";

// Pours from the container, lights the stove and loads the pan, until the slotted spoon shows that the momos cook.
void startCooking(Player& player, const std::string& container);

// The whole cooking step, again from the start should the momos burn.
void cook(Player& player, const std::string& container);

}  // namespace cookplay::momos
