// Playing by the hint hand alone, as a child who cannot read does: where the hand shows a gesture, the player does
// it; where a gesture has no hand, the player does what the pictures invite, where they show it. It never aims at a
// point that it has not seen on the screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Player.h"

namespace cookplay {

// Follows the hand until the step's button is ready.
void followHandToTheEnd(Player& player);

// Waits for the hand and watches one showing of it.
HandShowing watchHandOnce(Player& player);

// For a hand that shows the way only until it is first followed, as the eater's does: follows it once, and then
// carries each piece of food that is left from where it lies to where the hand led, in the hand's own time, until the
// step's button is ready. Of several kinds of food, the first that can be seen is taken first.
void feedTheWayTheHandShowed(Player& player, const std::vector<std::string>& foods);

// Follows the hand until the step's button is ready, and stirs where the pictures ask for it: where the hand taps a
// tool while stirring arrows show, the player presses there, stirs round the arrows for a while and lets go. The arrows
// hide at the first grip, so the player remembers where they were. While no hand shows itself, the player does what it
// is given with the hand's last showing, if any.
void followHandAndStir(Player& player, const std::function<void(const HandShowing&)>& whileNoHand);
void followHandAndStir(Player& player);

// For the hand that shows only the first of several things the way: while it shows no more, the player carries another
// of those pictures, one that lies nearer to where the hand took the first than to where it put it, the same way.
std::function<void(const HandShowing&)> carryingTheRest(Player& player, const std::string& picture);

// Turns a machine's handle by its knob, the end of the handle's drawing that lies in the glowing ring, round the other
// end, until the goal is reached. The knob stays where the finger lets go of it, so a later grip takes it there.
void crankByTheGlowingKnob(Player& player, const std::string& handle, std::string_view goal, const Condition& reached);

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

// Presses where the hand taps the tool and stirs with it, its working end going round the middle of the food, until
// `done`. The tool's handle stays under the finger as it is carried, so the player sees where its end goes.
void stirWhereTheHandTaps(Player& player, const std::string& tool, const std::vector<std::string>& food,
                          const Condition& done);

}  // namespace cookplay
