/*
 * Launches a simulated game with scripted answers from the host, then checks when the launch
 * screen gives way and to which screen. Times are measured in the game, with a tolerance of
 * twoFrames.
 */
#include "screens/ScreenTest.h"

namespace cookplay {
namespace {

constexpr const char* launchScreen = "LodingScreen_landscape_SunnyBrook";

class LaunchScreen : public ScreenTest {};

TEST_F(LaunchScreen, FillsSlowlyUntilThereIsAnAdToShow) {
  game.launch();
  // 3.5 + 99 * 0.05 = 8.45 seconds. With the answer "NO" below, the same launch takes 62.5.
  EXPECT_NEAR(secondsUntil(showing("MainScreen")), 3.5 + 99 * 0.05, twoFrames);
  EXPECT_EQ(game.platform.count("java isLoadinterstitialAd"), 1);

  game.platform.answer("isLoadinterstitialAd", "NO");
  game.launch();
  EXPECT_NEAR(secondsUntil(showing("MainScreen")), 62.5, twoFrames);
}

TEST_F(LaunchScreen, FollowsTheHostsRoute) {
  const struct {
    int route;
    std::string screen;
    std::string ad;
  } cases[] = {{-3, "MainScreen", "java AppOpenMethod"},
               {0, "MainScreen", "java AppOpenMethod"},
               {1, launchScreen, ""},
               {2, "UnLockNewLevelScreen", ""},
               {3, "MainScreen", "java moreApps"},
               {4, "MainScreen", "java ShowAlertAD"},
               {5, launchScreen, ""}};
  for (const auto& [route, screen, ad] : cases) {
    SCOPED_TRACE(route);
    game.platform.events.clear();
    game.platform.answer("isOpenFromList", route);
    game.launch();
    // Longer than the 8.45 seconds of a normal launch, so a launch screen still showing for routes
    // 1 and 5 has stayed for good.
    player.wait(12s);
    EXPECT_EQ(game.screenName(), screen);
    for (const std::string call : {"java AppOpenMethod", "java moreApps", "java ShowAlertAD"}) {
      // An empty ad equals none of the three calls, so such a route must make none of them.
      EXPECT_EQ(game.platform.count(call), call == ad ? 1 : 0) << call;
    }
  }
}

TEST_F(LaunchScreen, AllowsTheRatingPromptFromTheSecondRunOn) {
  for (const bool allowed : {false, true}) {
    game.launch();
    player.waitUntil("the menu", showing("MainScreen"));
    EXPECT_EQ(state().RateUsManage, allowed);
  }
}

TEST_F(LaunchScreen, QuitsOnAKey) {
  game.launch();
  player.pressBack();
  EXPECT_TRUE(engine().isQuitting());
}

}  // namespace
}  // namespace cookplay
