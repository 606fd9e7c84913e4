/*
 * Taps the level screen at fixed points and on named pictures, and measures what follows in
 * places, events and game time. The screen ignores touches while it is busy, so the cases that
 * flip through levels wait for it first, and one case measures those busy spells themselves.
 */
#include "screens/legacy/LevelScreen.h"

#include "screens/ScreenTest.h"

namespace cookplay {
namespace {

using testing::ElementsAre;

constexpr Point nextArrow{890, 320};
constexpr Point previousArrow{135, 320};
constexpr Point dishPlace{523, 355};
const std::string videoButton = "YoutubeButton.png";

class OlderLevelScreen : public ScreenTest {
 protected:
  void openAndWaitForTheGate() {
    game.open<LevelScreen>();
    player.wait(2.35s);
  }

  void flip(Point arrow) {
    player.tap(arrow);
    player.wait(0.85s);
  }

  // How long it takes until a tap is answered again.
  double secondsOfDeafness() {
    // Each pass taps the video button and so runs frames, which is what moves the time on. The
    // result includes the tap that is answered; after 5 seconds the loop gives up.
    const Seconds start = game.time();
    while (game.time() - start < 5s && std::ranges::count(tapping(videoButton), "effect chat.mp3") == 0) {
    }
    return (game.time() - start).count();
  }
};

TEST_F(OlderLevelScreen, FlipsThroughTheLevelsInACircle) {
  openAndWaitForTheGate();  // The heading is still jumping.
  // From level 1 the way back wraps to 7, and the way on from 7 wraps to 1. The last flip leaves
  // level 4, from which the check after the loop goes on.
  const std::pair<Point, int> flips[] = {{previousArrow, 7},
                                         {previousArrow, 6},
                                         {previousArrow, 5},
                                         {nextArrow, 6},
                                         {nextArrow, 7},
                                         {nextArrow, 1},
                                         {nextArrow, 2},
                                         {nextArrow, 3},
                                         {nextArrow, 4}};
  for (const auto& [arrow, level] : flips) {
    SCOPED_TRACE(level);
    flip(arrow);
    const std::string ending = std::to_string(level) + ".png";
    EXPECT_LT(distance(Player::middleOf("level_select_" + ending), dishPlace), 0.01);
    EXPECT_LT(distance(Player::middleOf("level_heading_" + ending), dishPlace + Point{0, 250}), 0.01);
  }

  player.tap(nextArrow);
  player.wait(0.1s);
  // A tenth of a second into the flip, level 4 has moved left and the heading is hidden; level 5
  // then comes in from the right.
  EXPECT_LT(Player::middleOf("level_select_4.png").x, dishPlace.x);
  EXPECT_FALSE(Player::sees("level_heading_*"));
  player.waitFor("level_select_5.png");
  EXPECT_GT(Player::middleOf("level_select_5.png").x, dishPlace.x);
}

TEST_F(OlderLevelScreen, OpensTheDishThatItShowsWithoutCountingAPlay) {
  openAndWaitForTheGate();
  flip(nextArrow);
  EXPECT_EQ(tapping("level_select_2.png"), (Events{"effect tap_menu.mp3", "effect Sparkle68.mp3"}));
  EXPECT_EQ(tapping("level_Home.png"), Events{});
  // The two taps have already used four frames, a press and a lift each, so the 0.9 seconds count
  // from the start of the first.
  EXPECT_NEAR(secondsUntil(showing("FrenchFriesView")), 0.9 - 2 * twoFrames, twoFrames);
  EXPECT_THAT(std::span(game.platform.events).first(3),
              ElementsAre(hideIconAd, "java interstitialAd", "java bannerAdTop"));
  EXPECT_FALSE(game.platform.saved.contains("LevelPlay2"));
}

TEST_F(OlderLevelScreen, GoesHomeToAMenuThatTakesTouches) {
  openAndWaitForTheGate();
  player.tap("level_Home.png");
  EXPECT_NEAR(secondsUntil(showing("MainScreen")), 0.3 - twoFrames, twoFrames);
  player.wait(2.1s);
  EXPECT_THAT(tapping("Main_Sc_more_games_tovin.png"), testing::Contains("java moreApps"));
}

TEST_F(OlderLevelScreen, IgnoresTouchesWhileItIsBusy) {
  constexpr double twoTaps = 2 * twoFrames;
  game.open<LevelScreen>();
  EXPECT_NEAR(secondsOfDeafness(), 2.31, twoTaps);
  player.tap(nextArrow);
  EXPECT_NEAR(secondsOfDeafness(), 0.8, twoTaps);
  player.tap("CP_EP_MORE.png");
  EXPECT_NEAR(secondsUntil([this] { return game.platform.count("java moreApps") > 0; }), 0.4 - twoFrames, twoFrames);
  player.tap("CP_EP_MORE.png");
  EXPECT_NEAR(secondsOfDeafness(), 0.4, twoTaps);

  state().isLoading = true;
  EXPECT_EQ(tapping(videoButton), Events{});
}

TEST_F(OlderLevelScreen, ShowsTheIconAdOnlyIfThereIsOne) {
  game.open<LevelScreen>();
  EXPECT_FALSE(Player::sees("AD-icon*"));
  EXPECT_EQ(game.platform.count(hideIconAd), 1);

  // The platform outlives a restart, so this answer replaces the NO of its constructor for the
  // next open.
  game.platform.answer("isIconLoaded", std::string("YES"));
  game.open<LevelScreen>();
  EXPECT_EQ(Player::middleOf("AD-icon*"), (Point{72, 84}));
  // The numbers fit a box of 100 x 100 around (72, 95) in a window 768 high, with its top edge
  // counted from above: 72 - 50 = 22 and 768 - 95 - 50 = 623.
  EXPECT_EQ(game.platform.count("java showIconAd 22 623 100 100"), 1);
  EXPECT_EQ((Point{state().StoreiconadX, state().StoreiconadY}), (Point{72, 95}));
}

}  // namespace
}  // namespace cookplay
