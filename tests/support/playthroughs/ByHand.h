// Playing by the hint hand alone, as a child who cannot read does: where the hand shows a gesture, the player does
// it; where a gesture has no hand, the player does what the pictures invite, where they show it. It never aims at a
// point that it has not seen on the screen.
#pragma once

#include <string>

#include "support/Player.h"

namespace cookplay {

// Follows the hand until the step's button is ready.
void followHandToTheEnd(Player& player);

// The same, but where the hand taps on the tool of this picture, the player holds the tool there and stirs with it in
// small rounds, as a child stirs what the tool stands in, until the hand would have come back.
void followHandAndStirWith(Player& player, const std::string& stirrer);

// The point at these fractions of a sprite's drawing, from its lower left.
Point partOfDrawing(const Sighting& sprite, double across, double up);

// One spoonful of the small bowl of soup beside a dish, fed to the mouth where the eater's hand has pointed: the spoon
// is taken by its knob, and its scoop brought into the soup and then to the mouth, as the player sees them.
void feedSideSoupByHand(Player& player, Point mouth);

// Waits for the hand and watches one showing of it.
HandShowing watchHandOnce(Player& player);

// Presses where the hand came into sight and goes where it went, in the hand's own time, and keeps the finger down
// for what the pictures ask next.
void followWithoutLifting(Player& player, const HandShowing& showing);

// For a hand that shows the way only until it is first followed, as the eater's does: follows it once, and then
// carries each piece of food that is left from where it lies to where the hand led, in the hand's own time, until the
// step's button is ready.
void feedTheWayTheHandShowed(Player& player, const std::string& food);

// Takes hold of a crank by the knob at the far end of its handle, and turns it round the ring of arrows that glows
// beside it until the goal is reached. The ring goes out at the grip, so it is looked at first.
void turnTheGlowingKnob(Player& player, const std::string& handle, const Condition& reached);

}  // namespace cookplay
