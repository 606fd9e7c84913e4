// Playing by the hint hand alone, as a child who cannot read does: where the hand shows a gesture, the player does
// it; where a gesture has no hand, the player does what the pictures invite, where they show it. It never aims at a
// point that it has not seen on the screen.
#pragma once

#include <string>
#include <vector>

#include "support/Player.h"

namespace cookplay {

// Follows the hand until the step's button is ready.
void followHandToTheEnd(Player& player);

// Follows the hand until something can be seen to have come of it.
void followHandUntil(Player& player, const Condition& done);

// Watches the hand once, and does the same again and again until the step's button is ready. This is for the hand
// that asks for food: it is gone once the food is first taken, and the child goes on as it was shown.
void repeatWhatTheHandShowed(Player& player);

// Presses where the hand taps and rubs to and fro from there, as arrows either side of a tool ask, until `done`.
void rubWhereTheHandTaps(Player& player, const Condition& done);

// A point of what is drawn of a sprite, in parts of the drawing from its lower-left corner.
Point partOfDrawing(const Sighting& sprite, Point fraction);

// For a spoon that no hand points at: takes it by the knob at the upper right of its drawing, dips the scoop at its
// lower left into the soup (the lower part of its drawing, under the steam) and brings the scoop to `mouth`.
void spoonSoupTo(Player& player, const std::string& spoon, const std::string& soup, Point mouth);

// Where a held tool works: the lower end of what is drawn of it, a little way up from its tip.
Point workingEndOf(const Sighting& tool);

// Where the food is drawn: all that can be seen of the first of these pictures that shows.
std::optional<Rect> drawnFood(const std::vector<std::string>& food);

// Presses where the hand taps the tool and stirs with it, its working end going round the middle of the food, until
// `done`. The tool's handle stays under the finger as it is carried, so the player sees where its end goes.
void stirWhereTheHandTaps(Player& player, const std::string& tool, const std::vector<std::string>& food,
                          const Condition& done);

}  // namespace cookplay
