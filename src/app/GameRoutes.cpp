/*
 * Makes a new scene for a screen or for a dish's level number, and gives its ownership to the
 * caller. The two lookups are independent and keep no state, so asking twice gives two separate
 * scenes.
 */
#include "app/GameRoutes.h"

#include "activities/fortune/FortuneCookieView.h"
#include "activities/fries/FrenchFriesView.h"
#include "activities/momos/MomosView.h"
#include "activities/noodles/NoddlesView.h"
#include "activities/rice/RiceView.h"
#include "activities/soup/SoupView.h"
#include "activities/springroll/SpringRollView.h"
#include "screens/Exit_PopUp_Ad_View_NEW.h"
#include "screens/LodingScreen_landscape_SunnyBrook.h"
#include "screens/MainScreen.h"
#include "screens/NewLevelSelection.h"
#include "screens/NewLodingScreen.h"
#include "screens/PlayArea_NewScreen.h"
#include "screens/UnLockNewLevelScreen.h"

namespace cookplay {

std::unique_ptr<Scene> GameRoutes::screen(Screen screen) const {
  switch (screen) {
    case Screen::Launch:
      return Scene::of<LodingScreen_landscape_SunnyBrook>();
    case Screen::MainMenu:
      return Scene::of<MainScreen>();
    case Screen::LevelGrid:
      return Scene::of<NewLevelSelection>();
    case Screen::PlayAreaGrid:
      return Scene::of<PlayArea_NewScreen>();
    case Screen::UnlockGrid:
      return Scene::of<UnLockNewLevelScreen>();
    case Screen::LevelLoading:
      return Scene::of<NewLodingScreen>();
    case Screen::ExitPopup:
      return Scene::of<Exit_PopUp_Ad_View_NEW>();
  }
  // Reached only by a value that matches no case. As the switch has no default, a compiler can
  // warn about an enumerator that was forgotten.
  return nullptr;
}

std::unique_ptr<Scene> GameRoutes::dish(int level) const {
  switch (level) {
    case 1:
      return Scene::of<NoddlesView>();
    case 2:
      return Scene::of<FrenchFriesView>();
    case 3:
      return Scene::of<MomosView>();
    case 4:
      return Scene::of<SoupView>();
    case 5:
      return Scene::of<SpringRollView>();
    case 6:
      return Scene::of<RiceView>();
    case 7:
      return Scene::of<FortuneCookieView>();
    // Levels run from 1 to 7. Others, such as 0 or 8, give null, so a caller must check before
    // using the scene.
    default:
      return nullptr;
  }
}

}  // namespace cookplay
