/*
 * Drives a SettingPanel with simulated taps and checks the result against the clock, the calls
 * that reach the platform and the game's shared state. The fixture opens a bare Layer and adds the
 * panel as its child, so the tests measure time from the panel's appearance. Where a tap has to
 * count, the gate must be open first: it opens about two seconds after the start, and about 0.6
 * seconds after a press of the more-games button. One test plays a real step of a dish instead,
 * with the picture of the next-step button missing.
 */
#include "panel/SettingPanel.h"

#include "support/DishTest.h"
#include "support/LostPictureTest.h"

namespace cookplay {
namespace {

constexpr const char* homeButton = "SettingItem2.png";
constexpr const char* moreGamesButton = "PLA_Sc_more-games-btn_New_tovin.png";
constexpr const char* videoButton = "View_youtube_btn_New_tovin.png";
constexpr const char* nextStepButton = "SettingItem_next.png";
constexpr const char* nextLevelButton = "next-btn_New_tovin.png";

// A panel on an empty layer, which stands in for its activity.
class Panel : public DishTest {
 protected:
  Panel() {
    game.open<Layer>();
    activity = engine().scenes().running()->layer();
    panel = activity->add<SettingPanel>({});
  }

  // Wherever the button is, seen or not.
  void tapPlaceOf(const std::string& button) { player.tap(Player::sprites(button).at(0).box.centre()); }

  Node* activity;
  SettingPanel* panel;
};

// Of the three taps only the second counts: the first comes before the gate has opened, the third
// while the second still keeps it closed. A tap itself takes about two frames, so two of them are
// taken off the 0.6 seconds.
TEST_F(Panel, TheGateClosesAtTheStartAndAfterEachPress) {
  const auto isOpen = [this] { return !panel->isGateClosed(); };
  player.tap(moreGamesButton);
  EXPECT_NEAR(secondsUntil(isOpen), 2 - twoFrames, twoFrames);
  player.tap(moreGamesButton);
  player.tap(moreGamesButton);
  EXPECT_NEAR(secondsUntil(isOpen), 0.6 - 2 * twoFrames, twoFrames);
  EXPECT_EQ(game.platform.count("java moreApps"), 1);
}

TEST_F(Panel, TheNextStepButtonWorksOnlyOnceItIsLit) {
  // Past the gate's two seconds, so that only the unlit button can hold the tap back.
  player.wait(2s);
  tapPlaceOf(nextStepButton);
  EXPECT_EQ(state().NoddlesPart, 0);
  panel->EnableNextButton();
  player.tap(nextStepButton);
  EXPECT_EQ(state().NoddlesPart, 1);
  EXPECT_EQ(game.screenName(), "NoddlesView");
}

class PanelWithoutNextStepPicture : public LostPictureTest {
 protected:
  PanelWithoutNextStepPicture() : LostPictureTest(nextStepButton) {}
};

TEST_F(PanelWithoutNextStepPicture, AFinishedStepIsLeftByATapWhereTheButtonStands) {
  game.open(1, 0);
  solve(player, 1, 0);
  player.tap(placeOf(nextStepButton));
  EXPECT_EQ(state().NoddlesPart, 1);
}

TEST_F(Panel, TheNextStepOfNoLevelLeadsNowhere) {
  state().WhichLevel = MaxLevel + 1;
  panel->EnableNextButton();
  player.wait(2s);
  player.tap(nextStepButton);
  player.wait(1.9s);
  EXPECT_EQ(game.screenName(), "Layer");
  EXPECT_TRUE(panel->isGateClosed());
}

TEST_F(Panel, AFinishedDishLeadsToTheNextLevelAtItsFirstStep) {
  // Not 0, so that the reset at the end can be seen.
  state().FrenchFriesPart = 2;
  engine().audio().playEffect("Frying_Food.mp3", Playing::Looped);
  panel->ViewComplete();
  EXPECT_THAT(game.platform.audibleLoops(), testing::IsEmpty());
  player.wait(2s);
  player.tap(nextLevelButton);
  EXPECT_EQ(game.screenName(), "NewLodingScreen");
  EXPECT_EQ(state().WhichLevel, 2);
  EXPECT_EQ(state().FrenchFriesPart, 0);
}

TEST_F(Panel, TheActivitysSchedulesWaitUnderTheExitPopupAndThenGoOn) {
  bool cooked = false;
  activity->scheduleOnce(4s, [&cooked] { cooked = true; });
  player.wait(2s);
  player.tap(homeButton);
  player.wait(10s);
  EXPECT_FALSE(cooked);
  player.tap("Exit_btn_no_New_tovin.png");
  // The ten seconds under the popup do not count. Two of the four seconds ran before the home
  // button was tapped and 0.4 are allowed around the popup, which leaves 1.6.
  EXPECT_NEAR(secondsUntil([&cooked] { return cooked; }), 4 - 2.4, twoFrames);
}

TEST_F(Panel, HiddenButtonsStillReactExceptMoreGames) {
  panel->HideSettingPanel();
  EXPECT_FALSE(Player::sees("*"));
  for (const char* button : {moreGamesButton, videoButton}) {
    // Lets the gate open again, so that a missing call is not the work of the tap before.
    player.wait(2s);
    tapPlaceOf(button);
  }
  EXPECT_EQ(game.platform.count("java moreApps"), 0);
  EXPECT_EQ(game.platform.count("java showVideoSponsorAdsMethod"), 1);
  panel->ShowSettingPanel();
  EXPECT_EQ(Player::count("*"), 4);
}

TEST_F(Panel, PraiseComesInItsSharesAndCutsOffTheVoiceBefore) {
  constexpr int draws = 6000;
  // Each draw stops the voice of the draw before, so 6000 draws make 5999 stops. The shares add up
  // to 1, and the tolerance is 90 plays: "amzing.mp3" may be heard 2910 to 3090 times.
  for (int draw = 0; draw < draws; ++draw) panel->play_vocal();
  const std::pair<std::string, double> shares[] = {{"amzing.mp3", 1.0 / 2},
                                                   {"GOOD_JOB.mp3", 1.0 / 6},
                                                   {"owsome.mp3", 1.0 / 12},
                                                   {"Well_Done.mp3", 1.0 / 5},
                                                   {"perfect.mp3", 1.0 / 20}};
  int cutOff = 0;
  for (const auto& [voice, share] : shares) {
    EXPECT_NEAR(player.heard(voice), share * draws, 0.015 * draws) << voice;
    cutOff += game.platform.count("stop " + voice);
  }
  EXPECT_EQ(cutOff, draws - 1);
}

TEST_F(Panel, OneButtonWigglesAfterASecondAndThenEveryFour) {
  const auto isWiggling = [] {
    // A button at rest has a square box, so a difference of more than one unit means that it is
    // being stretched.
    return std::ranges::any_of(Player::sprites("*btn*"), [](const Sighting& button) {
      return std::abs(button.box.size.width - button.box.size.height) > 1;
    });
  };
  for (const double start : {1, 5, 9}) {
    player.waitUntil("a wiggle", isWiggling);
    EXPECT_NEAR(game.time().count(), start, twoFrames);
    // Outlasts the wiggle just seen, or the next round would find the same one again.
    player.wait(0.6s);
  }
}

}  // namespace
}  // namespace cookplay
