// Playing by the hint hand alone, as a child who cannot read does: where the hand shows a gesture, the player does
// it; where a gesture has no hand, the player does what the pictures invite, where they show it. It never aims at a
// point that it has not seen on the screen.
#pragma once

#include <string>
#include <string_view>

#include "support/Player.h"

namespace cookplay {

// Follows the hand until the step's button is ready.
void followHandToTheEnd(Player& player);

// Turns a machine's handle by its knob, the end of the handle's drawing that lies in the glowing ring, round the other
// end, until the goal is reached. The knob stays where the finger lets go of it, so a later grip takes it there.
void crankByTheGlowingKnob(Player& player, const std::string& handle, std::string_view goal, const Condition& reached);

}  // namespace cookplay
