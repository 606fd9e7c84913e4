// How a level is shown wherever it can be chosen: the picture of its dish, with a badge until it has been played.
#pragma once

#include <string>

#include "engine/Node.h"

namespace cookplay {

std::string levelPicture(int level);

// Puts the twinkling badge at a point in the picture's own units. It goes by `LevelValue` as that is now.
void newBadge(Node& picture, int level, Point point);

}  // namespace cookplay
