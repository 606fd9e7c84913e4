// The parts of playthroughs that several dishes share.
#pragma once

#include <string>

#include "support/Player.h"

namespace cookplay {

// Where a point of the dish's drawing board is in the window, which differs once a banner has squeezed the dish.
Point onScreen(Point board);

Point mixingBowl();
Point eaterMouth();

// Flour, water and stirring: the first step of the noodles and of the momos.
void makeDough(Player& player);

// Stirs with the wooden spoon until the dough is a ball.
void stirDough(Player& player);

}  // namespace cookplay
