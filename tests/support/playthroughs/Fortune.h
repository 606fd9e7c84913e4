// The pieces of the fortune cookies' playthroughs that their tests also play alone.
#pragma once

#include "support/Player.h"

namespace cookplay::fortune {

inline constexpr const char* butterOnDish = "fc_p0_dish_piece_?.png";
inline constexpr const char* flatCookie = "fc_p3_FortuneCookie_1.png";
inline constexpr const char* cookieOnCup = "fc_p3_cup_bowl_cookie.png";
inline constexpr const char* foldedOnCup = "fc_p3_cup_bowl_cookie2.png";
inline constexpr const char* cookieOnTray = "fc_p3_tray_FortuneCookie_1.png";
inline constexpr const char* openDoor = "fc_p4_oven_door1.png";
inline constexpr const char* shutDoor = "fc_p4_oven_door2.png";
inline constexpr const char* switchOff = "cooking_p3_ovenswitchoff.png";
inline constexpr const char* switchOn = "cooking_p3_ovenswitch.png";
inline constexpr const char* bakedCookie = "fc_p4_tray_FortuneCookie_2.png";

// Where the hand's fingertip ends up: over the mixing bowl, on the cup, and on the oven's open and shut door.
Point overMixingBowl();
Point cupRim();
Point openDoorHandle();
Point doorWindow();

// Returns once the butter can be seen.
void addWaterAndSalt(Player& player);

// Folds the cookie that lies on the cup, and carries it to that place on the tray, which counts from 0.
void foldOntoTray(Player& player, int place);

// Puts the tray in, and shuts the door.
void loadOven(Player& player);

}  // namespace cookplay::fortune
