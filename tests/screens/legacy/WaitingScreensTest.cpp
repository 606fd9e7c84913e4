/*
 * Times two screens that move on by themselves, to within two frames, and checks what they ask of
 * the platform on the way. The loading cases set the state after opening, because open starts a
 * new engine and app first.
 */
#include "screens/ScreenTest.h"
#include "screens/legacy/LoadingScreen.h"
#include "screens/legacy/SplashScreen.h"

namespace cookplay {
namespace {

using testing::ElementsAre;

using Splash = ScreenTest;
using OlderLoading = ScreenTest;

TEST_F(Splash, LeadsToTheMenuAfterThreeSeconds) {
  game.open<SplashScreen>();
  EXPECT_EQ(Player::find("SplashScreen.png").box, (Rect{{}, engine().windowSize()}));
  EXPECT_NEAR(secondsUntil(showing("MainScreen")), 3, twoFrames);
}

TEST_F(OlderLoading, OpensTheDishOfTheLevelAfterThreeSeconds) {
  // Level 2 opens its dish, 9 falls back to level 1 and its dish, and 0 leaves the loading screen
  // up though loading ends.
  const struct {
    int level;
    std::string screen;
    int levelAfterwards;
  } cases[] = {{2, "FrenchFriesView", 2}, {9, "NoddlesView", 1}, {0, "LoadingScreen", 0}};
  for (const auto& [level, screen, levelAfterwards] : cases) {
    SCOPED_TRACE(level);
    game.open<LoadingScreen>();
    state().WhichLevel = level;
    game.platform.events.clear();
    EXPECT_NEAR(secondsUntil([] { return !state().isLoading; }), 3, twoFrames);
    EXPECT_THAT(std::span(game.platform.events).first(2), ElementsAre("java bannerAdTop", hideIconAd));
    EXPECT_EQ(game.screenName(), screen);
    EXPECT_EQ(state().WhichLevel, levelAfterwards);
  }
}

TEST_F(OlderLoading, AsksOnceForARatingAsSoonAsThatIsAllowed) {
  const auto requests = [this] { return game.platform.count("java Review_Popup"); };
  // Permission given at the start is used at 1.5 seconds; given at 2, it is used about a tenth of
  // a second later. The time counts anew from each open.
  const std::pair<Seconds, double> cases[] = {{0s, 1.5}, {2s, 2.1}};
  for (const auto& [allowedAt, askedAt] : cases) {
    game.platform.events.clear();
    game.open<LoadingScreen>();
    player.wait(allowedAt);
    state().RateUsManage = true;
    player.waitUntil("the rating prompt", [&] { return requests() > 0; });
    EXPECT_NEAR(game.time().count(), askedAt, twoFrames);
    player.waitUntil("the dish", showing("NoddlesView"));
    EXPECT_EQ(requests(), 1);
  }
}

TEST_F(OlderLoading, ItsButtonsReachTheHostAndKeepTheirSize) {
  game.open<LoadingScreen>();
  EXPECT_EQ(tapping("YoutubeButton.png"), (Events{"effect chat.mp3", "java showVideoSponsorAdsMethod"}));

  const Rect atRest = Player::find("CP_EP_MORE.png").box;
  EXPECT_EQ(tapping("CP_EP_MORE.png"), Events{"effect Button_Click.mp3"});
  player.wait(0.1s);
  player.tap("CP_EP_MORE.png");  // In mid-squeeze.
  player.wait(0.5s);
  EXPECT_EQ(game.platform.count("java moreApps"), 2);
  // The second tap came during the squeeze, and must not leave the button at the size it had then.
  EXPECT_EQ(Player::find("CP_EP_MORE.png").box, atRest);
}

}  // namespace
}  // namespace cookplay
