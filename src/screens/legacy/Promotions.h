// The advertising that the older loading screen and the older level screen both carry. The screen owns what is added.
#pragma once

#include "engine/Sprite.h"

namespace cookplay {

// On the drawing board.
inline constexpr Point iconAdCentre{72, 95};

Sprite* addMoreGamesButton(Node& screen, const Placement& placement);
// Squeezes the button, and then asks for the list of games.
void pressMoreGamesButton(Sprite& button, Scale resting);

// Pulses in the lower right corner.
Sprite* addVideoButton(Node& screen);
void pressVideoButton();

// Pulses in the lower left corner if the SDK has an ad. If not, it stays off screen: false.
bool addIconAd(Node& screen);

}  // namespace cookplay
