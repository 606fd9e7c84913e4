/*
 * Returns the assets path that the COOKPLAY_ASSETS macro supplies at compile time.
 */
#include "support/AssetPath.h"

namespace cookplay {

std::string builtAssetsPath() { return COOKPLAY_ASSETS; }

}  // namespace cookplay
