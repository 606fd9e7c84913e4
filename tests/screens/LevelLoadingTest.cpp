/*
 * Follows the loading screen through its count to 100% and on to the dish, and tries the strip of
 * other dishes on it. Progress is read from the visible labels, side effects from the host's
 * events and the saved play counts. A dish can be entered in two ways, by the count running out or
 * by a tap on the strip, and either way must count one play.
 */
#include "engine/Label.h"
#include "screens/ScreenTest.h"

namespace cookplay {
namespace {

using testing::ElementsAre;

class LevelLoading : public ScreenTest {
 protected:
  // Joins the texts of all labels shown, so an exact match also proves that no other label is
  // visible.
  static std::string shownText() {
    std::string text;
    engine().scenes().running()->visit([&text](const Node& node) {
      if (const auto* label = dynamic_cast<const Label*>(&node); label && label->isShown()) text += label->text();
    });
    return text;
  }
};

TEST_F(LevelLoading, CountsUpAndWrapsFromTheLastLevelToTheFirst) {
  game.open(Screen::LevelLoading);
  // Set after the screen has opened, so the level is looked up later. One past the last must end
  // as level 1, which the saved play at the end confirms.
  state().WhichLevel = MaxLevel + 1;
  const std::pair<Seconds, std::string> texts[] = {{0.65s, ""},
                                                   {0.75s, "0"},
                                                   {0.85s, "  1%"},
                                                   {4.95s, " 42%"},
                                                   {10.75s, "100%"}};
  for (const auto& [time, text] : texts) {
    // Waits for what is left until the given time, so that rounding to frames does not add up. The
    // count rises by one each 0.1 seconds from about 0.7: 0.7 + 42 * 0.1 = 4.9, hence 42% at 4.95.
    player.wait(time - game.time());
    EXPECT_EQ(shownText(), text);
  }
  game.platform.events.clear();
  EXPECT_NEAR(secondsUntil(showing("NoddlesView")), 0.55, twoFrames);
  EXPECT_THAT(std::span(game.platform.events).first(3),
              ElementsAre("java rectangleBannerHide", "java bannerAdTop", hideIconAd));
  EXPECT_EQ(savedPlays(1), StoredValue{1});
}

TEST_F(LevelLoading, AsksOnceForARatingPastHalfwayIfAllowed) {
  const auto requests = [this] { return game.platform.count("java Review_Popup"); };
  game.open(Screen::LevelLoading);
  player.wait(11s);
  EXPECT_EQ(requests(), 0);

  game.open(Screen::LevelLoading);
  state().RateUsManage = true;
  // At the pace of the count, 5.9 seconds is about 52%. The further wait then shows that the
  // request is not repeated.
  EXPECT_NEAR(secondsUntil([&] { return requests() > 0; }), 5.9, twoFrames);
  player.wait(5s);
  EXPECT_EQ(requests(), 1);
}

TEST_F(LevelLoading, TheMostPlayedDishIsAtTheFarEndOfTheStrip) {
  // Saved before the screen opens, so that the strip is built with this count. A played dish has
  // no badge, which leaves six.
  savedPlays(1) = 3;
  game.open(Screen::LevelLoading);
  EXPECT_EQ(badgesShown(), 6);
  EXPECT_FALSE(Player::sees(levelPicture(1)));
  for (int swipe = 0; swipe < 2; ++swipe) {
    player.press({730, 440});  // On a card, which a swipe must not open.
    player.glideTo({100, 440});
    player.lift();
    player.wait(1s);
  }

  const Events events = tapping(levelPicture(1));
  EXPECT_THAT(
      std::span(events).first(5),
      ElementsAre("stop clips", hideIconAd, "java rectangleBannerHide", "java interstitialAd", "java bannerAdTop"));
  EXPECT_EQ(game.screenName(), "NoddlesView");
  EXPECT_EQ(savedPlays(1), StoredValue{4});
}

TEST_F(LevelLoading, ADishPickedAtTheLastMomentIsCountedOnce) {
  game.open(Screen::LevelLoading);
  // Two frames before the count would open a dish by itself at 11.3 seconds. A single "stop clips"
  // and a single play show that the tap and the count do not both go through.
  player.wait(11.3s - 2 * Game::frameTime);
  player.tap(levelPicture(1));
  EXPECT_EQ(game.platform.count("stop clips"), 1);
  EXPECT_EQ(savedPlays(1), StoredValue{1});
}

TEST_F(LevelLoading, TheStripLeavesTheButtonsTheirTouches) {
  game.open(Screen::LevelLoading);
  EXPECT_EQ(tapping("New_Youtube_Btn.png"), (Events{"clip button_tap.mp3", "java showVideoSponsorAdsMethod"}));
  EXPECT_EQ(tapping("PLA_Sc_more-games*"), (Events{"java moreApps", "clip button_tap.mp3"}));
}

}  // namespace
}  // namespace cookplay
