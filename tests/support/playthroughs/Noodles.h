// The pieces of the noodles' playthroughs that their tests also play alone.
#pragma once

#include "support/Player.h"

namespace cookplay::noodles {

// Sauces count from 1 to 4.
void pourSauce(Player& player, int sauce);

// Toppings count from 1 at the bottom of the list to 6 at its top. This one must be in view.
void addTopping(Player& player, int kind);

void serve(Player& player);

// One attempt to carry a picture from the plate to the mouth.
void feed(Player& player, const std::string& picture);

}  // namespace cookplay::noodles
