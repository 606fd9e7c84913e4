// What the driver tells of a game that has been started.
#pragma once

#include <string>

#include "support/Game.h"

namespace cookplay {

// Of the level that is being played, or about to be; 0 between the last level and the first.
int currentStep();

// One line of JSON: the screen, the number of scenes, the level and step, the sprites in drawing order with their boxes
// in window design units, and the platform's events.
std::string dump(const Game& game);

}  // namespace cookplay
