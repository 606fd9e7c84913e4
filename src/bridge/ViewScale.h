// What a dish needs kept up while it is played: the music, and room for the banner at the top of the screen.
#pragma once

#include "engine/Node.h"

namespace cookplay {

// Runs `GetBannerHeight` now and then every second. It does so as an action of the layer, so it outlasts the layer's
// schedules and ends with the layer.
void viewScale(Node& layer);

// Starts the music if none is playing. Squeezes the layer down from under the banner, once: the first time that the
// advertising SDK reports a height.
void GetBannerHeight(Node& layer);

}  // namespace cookplay
