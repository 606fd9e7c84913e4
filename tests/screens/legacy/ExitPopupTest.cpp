/*
 * Drives the exit pop-up by taps and compares the order of the events that the headless platform
 * records. One case opens it as a screen of its own, the other lays it over the running main menu.
 */
#include "screens/ScreenTest.h"
#include "screens/legacy/Exit_PopUp_Ad_View.h"

namespace cookplay {
namespace {

using testing::ElementsAre;

using OlderExitPopup = ScreenTest;

TEST_F(OlderExitPopup, OffersMoreGamesAndLeavesForTheGrid) {
  game.open<Exit_PopUp_Ad_View>();
  EXPECT_EQ(game.platform.events, (Events{hideIconAd, "java hideBanner", "java showRectangleBanner 4"}));
  EXPECT_EQ(tapping("Moregames.png"), Events{"java moreApps"});

  const Events events = tapping("Yes_Button.png");
  ASSERT_EQ(game.screenName(), "NewLevelSelection");
  // Only the first nine events are compared, so whatever follows them may change freely.
  EXPECT_THAT(std::span(events).first(9),
              ElementsAre("effect toolPickUp.mp3",
                          "stop effects",
                          "java rectangleBannerHide",
                          "java hideBanner",
                          "java interstitialAd",
                          "resume effects",
                          "resume music",
                          "java interstitialAd",
                          "java rectangleBannerHide"));
}

TEST_F(OlderExitPopup, CoversTheScreenBeneathUntilThePlayerStays) {
  game.open(Screen::MainMenu);
  player.wait(2.1s);
  engine().scenes().running()->add<Exit_PopUp_Ad_View>({});
  // The same button answers in the last line, so silence here shows that the pop-up keeps touches
  // from the menu.
  EXPECT_EQ(tapping("Main_Sc_You-tube_tovin.png"), Events{});

  EXPECT_EQ(tapping("No_Button.png"),
            (Events{"resume effects", "resume music", "java bannerAdTop", "java rectangleBannerHide"}));
  // The names are patterns, so *_Button.png covers both the Yes and the No button.
  for (const char* picture : {"Exit_Screen.png", "exit_Popup.png", "*_Button.png", "Moregames.png"}) {
    EXPECT_FALSE(Player::sees(picture)) << picture;
  }
  EXPECT_THAT(tapping("Main_Sc_You-tube_tovin.png"), testing::Contains("java showVideoSponsorAdsMethod"));
}

}  // namespace
}  // namespace cookplay
