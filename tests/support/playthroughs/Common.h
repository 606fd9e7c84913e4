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

// Taps the knife until the block is cut, and carries the block to the dish.
void cutOnBoard(Player& player);

// Cranks the wrapper machine until six of this picture lie on the plate.
void crankWrappers(Player& player, const std::string& wrapper);

// Takes hold of the wrapper machine's handle by its knob, wherever that has got to.
bool gripWrapperMachine(Player& player);

// Where to hold a piece of food to dip it. Sauces count from 1 to 3.
Point sauceBowl(int sauce);

// One attempt to carry a picture from the plate, by way of a dip, to the mouth.
void dipAndFeed(Player& player, const std::string& picture, int sauce);

}  // namespace cookplay
