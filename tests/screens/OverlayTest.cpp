// The exit popup and the play area, over the noodles' sauce step.
#include "screens/ScreenTest.h"
#include "screens/TimeDifference.h"

namespace cookplay {
namespace {

using testing::ElementsAre;

constexpr const char* homeButton = "SettingItem2.png";
constexpr const char* playAreaButton = "PLA_Sc_game_btn_tovin.png";
constexpr const char* yesButton = "Exit_btn_yes_New_tovin.png";
constexpr const char* noButton = "Exit_btn_no_New_tovin.png";
constexpr const char* closeButton = "close_btn_New_tovin.png";
constexpr const char* hideRectangle = "java rectangleBannerHide";
constexpr const char* tapClip = "clip button_tap.mp3";
constexpr int sauceStep = 3;

// Starts each test in dish 1 at the sauce step. The popup and the play area open as a second scene
// above it, so the number of scenes tells whether they are open and whether closing leaves
// anything behind.
class Overlay : public ScreenTest {
 protected:
  Overlay() { game.open(1, sauceStep); }

  // Returns nothing because ASSERT_EQ requires that of the function it stands in.
  void openBy(const std::string& button) {
    player.wait(2.1s);
    player.tap(button);
    player.wait(1.5s);
    ASSERT_EQ(engine().scenes().count(), 2);
  }

  // The sauce tells a resumed dish from a fresh one: it is 1 as long as the dish goes on, and 0
  // once it has started again at step 0.
  void expectNoodlesAloneAt(int step) {
    EXPECT_EQ(game.screenName(), "NoddlesView");
    EXPECT_EQ(engine().scenes().count(), 1);
    EXPECT_EQ(state().NoddlesPart, step);
    EXPECT_EQ(state().WhichSauce, step == 0 ? 0 : 1);
  }
};

TEST_F(Overlay, NoAndCloseReturnToTheSameStep) {
  openBy(homeButton);
  EXPECT_EQ(tapping(noButton), (Events{tapClip, "resume clips", hideRectangle, "java bannerAdTop", hideIconAd}));
  expectNoodlesAloneAt(sauceStep);

  // Opening the play area from here also shows that the step still takes input after the popup has
  // gone.
  openBy(playAreaButton);
  EXPECT_EQ(tapping(closeButton), (Events{"effect bubble pop.mp3", hideIconAd, "java bannerAdTop"}));
  expectNoodlesAloneAt(sauceStep);
}

TEST_F(Overlay, YesLeavesOnlyTheGridHoweverOften) {
  // Repeated because a scene left behind in one round would raise the count in the next. The first
  // round leaves from the sauce step, the later ones from step 0, where the dish starts again.
  for (int round = 0; round < 3; ++round) {
    openBy(homeButton);
    const Events events = tapping(yesButton);
    EXPECT_THAT(std::span(events).first(5),
                ElementsAre(tapClip, "stop clips", "java interstitialAd", hideRectangle, hideIconAd));
    EXPECT_EQ(game.screenName(), "NewLevelSelection");
    EXPECT_EQ(engine().scenes().count(), 1);
    player.wait(1.5s);
    player.tap(levelPicture(1));
    expectNoodlesAloneAt(0);
  }
}

// Opening the dish in the fixture counts no play, so the single one saved comes from the tap on
// the strip.
TEST_F(Overlay, ADishFromTheStripStartsAfresh) {
  openBy(homeButton);
  const Events events = tapping(levelPicture(1));
  EXPECT_THAT(std::span(events).first(5),
              ElementsAre("stop clips", "java interstitialAd", hideIconAd, hideRectangle, "java bannerAdTop"));
  expectNoodlesAloneAt(0);
  EXPECT_EQ(savedPlays(1), StoredValue{1});
}

// The play area leads to a dish just as the strip does: both scenes give way to a fresh one, with
// one play counted.
TEST_F(Overlay, ADishFromThePlayAreaStartsAfresh) {
  openBy(playAreaButton);
  player.tap(levelPicture(1));
  expectNoodlesAloneAt(0);
  EXPECT_EQ(savedPlays(1), StoredValue{1});
}

// Neither button closes the popup, so the second can be tapped right after the first.
TEST_F(Overlay, MoreAndVideoLeaveThePopupOpen) {
  openBy(homeButton);
  EXPECT_EQ(tapping("Exit_btn_more_games_New_tovin.png"), (Events{tapClip, "java moreApps"}));
  EXPECT_EQ(tapping("New_Youtube_Btn.png"), Events{"java showVideoSponsorAdsMethod"});
  EXPECT_EQ(game.screenName(), "Exit_PopUp_Ad_View_NEW");
}

TEST_F(Overlay, AStrayDragNeverCarriesTheStripOff) {
  openBy(homeButton);
  const Point before = placeOfCard(1);
  // The drags start in the four corners of the 1024 by 768 screen and pass over its middle. The
  // card must be exactly where it was, not merely near it.
  for (const Point corner : {Point{0, 0}, Point{1024, 0}, Point{0, 768}, Point{1024, 768}}) {
    player.press(corner);
    player.glideTo({512, 200});
    player.lift();
  }
  EXPECT_EQ(placeOfCard(1), before);
}

// Hours and minutes are compared separately: 11 - 9 = 2, and 5 against 50 gives 45, without a
// sign. The result is therefore not the elapsed time, which would be 1 hour 15.
TEST(TimeDifference, CarriesNothingBetweenTheFields) {
  const TIME difference = computeTimeDifference({9, 50, 0}, {11, 5, 0});
  EXPECT_EQ(difference.hours, 2);
  EXPECT_EQ(difference.minutes, 45);
}

}  // namespace
}  // namespace cookplay
