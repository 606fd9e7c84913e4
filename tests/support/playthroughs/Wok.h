// The parts of playthroughs for batter, the wok and soup, which several dishes share. Each goes on until what it has
// done can be seen, or until `done`, which is usually the sight of the next tool.
#pragma once

#include <string>

#include "support/Player.h"

namespace cookplay {

inline constexpr const char* oilBottle = "p1_soup_oiltool.png";
inline constexpr const char* vegetableDish = "p1_soup_dish.png";
inline constexpr const char* whisk = "soupview_sidetool.png";
inline constexpr const char* sauceBottle = "p1_soup_saucetool.png";
inline constexpr const char* spiceSpoon = "p1_soupview_saltspoon.png";
inline constexpr const char* chilliBottle = "p1_soup_chilli_sauce_tool.png";
inline constexpr const char* servingSpoon = "p1_srv_done_spoon.png";

// Water, flour from the tool of that picture, and a tap on the whisk.
void makeBatter(Player& player, const std::string& flour);

// Where the hand leads a bottle.
Point wokSide();
// Where its fingertip leads the spice spoon.
Point overFood();
// Where the finger is when the whisk's head is in the middle of the food.
Point stirringPoint();

// Where the finger is when the serving spoon's bowl is at this point of the drawing board.
Point spoonBowlAt(Point board);
Point spoonOverDish();

void pourOil(Player& player);
void addVegetables(Player& player, const Condition& done);
void stirWok(Player& player, const Condition& done);
void pourSoySauce(Player& player);
// Until the chilli sauce comes.
void addSpices(Player& player);
void pourChilliSauce(Player& player);

// One attempt to take a spoonful with the finger at `overSoup`, and to bring it to the mouth with it at `overMouth`.
void feedSoup(Player& player, const std::string& spoon, Point overSoup, Point overMouth);
// The same for the small bowl beside a dish.
void feedSideSoup(Player& player);

}  // namespace cookplay
