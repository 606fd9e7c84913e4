/*
 * Pairs each screen's name with the Game member function that starts the game there, so a caller
 * can run through them all with one loop.
 */
#include "support/Screens.h"

#include "screens/Exit_PopUp_Ad_View_NEW.h"
#include "screens/MainScreen.h"
#include "screens/NewLevelSelection.h"
#include "screens/NewLodingScreen.h"
#include "screens/PlayArea_NewScreen.h"
#include "screens/UnLockNewLevelScreen.h"
#include "screens/legacy/Exit_PopUp_Ad_View.h"
#include "screens/legacy/LevelScreen.h"
#include "screens/legacy/LoadingScreen.h"
#include "screens/legacy/SplashScreen.h"

namespace cookplay {

std::span<const NamedScreen> allScreens() {
  // Static, because the returned span only points at the table and must outlive the call. The
  // names are plain text that the compiler does not check against the classes beside them. The
  // first entry starts through launch, not through open with a class.
  static constexpr NamedScreen screens[] = {
      {"LodingScreen_landscape_SunnyBrook", &Game::launch},
      {"MainScreen", &Game::open<MainScreen>},
      {"NewLevelSelection", &Game::open<NewLevelSelection>},
      {"PlayArea_NewScreen", &Game::open<PlayArea_NewScreen>},
      {"UnLockNewLevelScreen", &Game::open<UnLockNewLevelScreen>},
      {"NewLodingScreen", &Game::open<NewLodingScreen>},
      {"Exit_PopUp_Ad_View_NEW", &Game::open<Exit_PopUp_Ad_View_NEW>},
      {"Exit_PopUp_Ad_View", &Game::open<Exit_PopUp_Ad_View>},
      {"LevelScreen", &Game::open<LevelScreen>},
      {"LoadingScreen", &Game::open<LoadingScreen>},
      {"SplashScreen", &Game::open<SplashScreen>},
  };
  return screens;
}

}  // namespace cookplay
