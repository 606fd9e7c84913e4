// The pieces of the french fries' playthroughs that their tests also play alone.
#pragma once

#include "support/Player.h"

namespace cookplay::fries {

// Where the finger is when the knife's tip is over a strip of peel, and when it is under it. Strips count from 1.
Point aboveStrip(int strip);
Point belowStrip(int strip);

// Cuts what is left of the face that is up.
void cutFace(Player& player);

// Portions count from 1.
void dropIntoOil(Player& player, int portion);

// From a portion in the oil to that portion on the plate.
void liftAndServe(Player& player, int portion);

// One attempt to carry a fry to the mouth.
bool feedFry(Player& player);

}  // namespace cookplay::fries
