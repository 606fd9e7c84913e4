/*
 * Lays the dishes out in the slot order 1, 3, 5, 7, 6, 4, 2, beginning with the least played. A
 * touch goes to the base class's share button first; closing then swaps the icon ad for the top
 * banner before popping the scene.
 */
#include "screens/PlayArea_NewScreen.h"

#include "bridge/Promora.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "state/Layout.h"
#include "state/Levels.h"

namespace cookplay {

PlayArea_NewScreen::PlayArea_NewScreen()
    : RankedLevelGrid({1, 3, 5, 7, 6, 4, 2}),
      closeButton(add<ButtonSprite>({.at = design(979, 662) + Point{-10, 10}}, "close_btn_New_tovin.png")) {}

void PlayArea_NewScreen::pressOwnButtonAt(Point world) {
  RankedLevelGrid::pressOwnButtonAt(world);
  if (!presses(*closeButton, world)) return;
  Promora::hideIconAd();
  Promora::showBannerAdsTop();
  engine().scenes().pop();
}

void PlayArea_NewScreen::levelChosen() { resetActivityProgress(); }

}  // namespace cookplay
