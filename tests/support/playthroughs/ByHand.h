// Playing by the hint hand alone, as a child who cannot read does: where the hand shows a gesture, the player does
// it; where a gesture has no hand, the player does what the pictures invite, where they show it. It never aims at a
// point that it has not seen on the screen.
#pragma once

#include "support/Player.h"

namespace cookplay {

// Follows the hand until the step's button is ready.
void followHandToTheEnd(Player& player);

}  // namespace cookplay
