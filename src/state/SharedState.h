// What the screens and the dishes share, and what outlives a scene. `GameApp` starts each run with a fresh one.
// It is for the main thread only.
#pragma once

#include <array>

namespace cookplay {

class Routes;

// Levels count from 1: noodles, french fries, momos, soup, spring rolls, fried rice, fortune cookies.
inline constexpr int MaxLevel = 7;

enum class CookingLiquid { None = 0, Water = 1, Oil = 2 };

struct SharedState {
  const Routes* routes = nullptr;  // Owned by `GameApp`.

  // Levels. The arrays are indexed by the level's number.
  int WhichLevel = 1;                    // Being played, or about to be.
  std::array<int, 30> LevelValue{};      // How often each was opened.
  std::array<int, 30> Show_Lvl_Thumb{};  // Its slot in the main grid, as the host reports it.

  // The step that each dish is at, from 0.
  int NoddlesPart = 0;
  int FrenchFriesPart = 0;
  int MommosPart = 0;
  int SoupPart = 0;
  int SpringRollPart = 0;
  int RicePart = 0;
  int fortune_part = 0;

  // Choices that one step makes and a later one shows.
  int WhichSauce = 0;  // The noodles' sauce, 1 to 4; 0 before a choice.
  CookingLiquid WhichItemSelect = CookingLiquid::None;

  // Sound. The first four mirror the stored settings of the same names. Only Volumes.h writes the first five.
  bool isMusicOn = true;
  bool isSoundOn = true;
  float MusicSound = 0.2F;
  float SFXSound = 0.5F;
  bool isBG_Sound = true;    // The sound button; not stored.
  bool isFirstTime = false;  // A main menu has started the music.

  // Screens.
  int UnistallSelect = 0;     // The launch route that the host reports.
  bool RateUsManage = false;  // The rating prompt may be shown.
  bool isLoading = false;     // The older loading screen is showing.
  double StoreiconadX = 0;    // The design point of the menu's icon ad.
  double StoreiconadY = 0;

  bool isPlayAreaPopupOpen = false;  // The rice cooker's clock is running. Nothing reads it.

  // Dates, as DDMMYYYY.
  int CurrentDate = 0;
  int PrvDate = 0;  // Of the first launch.

  // The window at launch, in pixels.
  double Win_SizeX = 0;
  double Win_SizeY = 0;
  double Device_Resosultion_Height = 0;
};

SharedState& state();

}  // namespace cookplay
