// The whole game, played by touches alone: from the launch screen to the first dish, and round all the dishes.
#pragma once

#include <functional>

#include "support/Player.h"

namespace cookplay {

// Told of a step right after the frame in which it opened. Levels count from 1 and steps from 0.
using StepListener = std::function<void(int level, int step)>;

// From the launch screen through the menu and the grid. Returns as the first step of level 1 opens.
void playToFirstDish(Player& player);

// From the first step of level 1 through every step of every dish, by the panel's buttons and the level loading screen.
// Returns as level 1 opens again, which is left for the next round to report.
void playRound(Player& player, const StepListener& stepOpened = {});

}  // namespace cookplay
