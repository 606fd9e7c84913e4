// Where the build has put the game's assets.
#pragma once

#include <string>

namespace cookplay {

std::string builtAssetsPath();

}  // namespace cookplay
