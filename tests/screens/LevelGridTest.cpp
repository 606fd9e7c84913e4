/*
 * Opens the level grids in a simulated game and checks the order of the dishes, how touches are
 * told apart as taps or scrolls, and what a tap counts and opens. The host's slot numbers are
 * scripted through hostAnswers(), and the order is read back from where the cards lie on the
 * screen. The list rolls when a grid opens, so the tests let it come to rest before they touch or
 * measure anything.
 */
#include "screens/ScreenTest.h"

namespace cookplay {
namespace {

using testing::ElementsAre;

constexpr const char* indicator = "scrool_use_New_tovin.png";

class Grid : public ScreenTest {
 protected:
  void openAndLetRollToTop(Screen grid) {
    game.open(grid);
    player.wait(1.5s);
  }

  // Answers by the position in the list, which the game passes as the first argument; the first
  // entry is for level 1. The lambda keeps its own copy of the list, since it outlives this call.
  void hostAnswers(const std::vector<std::string>& slots) {
    game.platform.javaAnswers["Show_Level_call"] = [slots](const JavaCall& call) {
      return slots.at(std::get<int>(call.arguments.at(0)));
    };
  }

  static std::vector<int> levelsInReadingOrder() {
    std::vector<int> levels{1, 2, 3, 4, 5, 6, 7};
    // y grows upwards, so its negative puts the top row first; within a row, x sorts from left to
    // right.
    std::ranges::sort(levels, {}, [](int level) { return std::pair(-placeOfCard(level).y, placeOfCard(level).x); });
    return levels;
  }
};

TEST_F(Grid, ATapCountsThePlayAndOpensTheDishAfterTheAds) {
  openAndLetRollToTop(Screen::LevelGrid);
  EXPECT_THAT(std::span(game.platform.events).first(3),
              ElementsAre("java hideBanner", hideIconAd, "screen LevelScreen"));
  EXPECT_EQ(badgesShown(), 7);

  const Events events = tapping(levelPicture(1));
  EXPECT_THAT(std::span(events).first(5),
              ElementsAre("effect BonusItemShow.mp3",
                          hideIconAd,
                          "java interstitialAd",
                          "java bannerAdTop",
                          "screen NoddlesView"));
  EXPECT_EQ(savedPlays(1), StoredValue{1});

  openAndLetRollToTop(Screen::UnlockGrid);  // A new run.
  EXPECT_EQ(badgesShown(), 6);
  // The play counted above sends dish 1 to the end and takes its badge, which leaves six.
  EXPECT_THAT(levelsInReadingOrder(), ElementsAre(2, 3, 4, 5, 6, 7, 1));
}

TEST_F(Grid, EveryDishCanBeTappedWithoutScrolling) {
  for (int level = 1; level <= MaxLevel; ++level) {
    openAndLetRollToTop(Screen::LevelGrid);
    player.tap(placeOfCard(level) + Point{0, 70});
    EXPECT_EQ(state().WhichLevel, level);
    EXPECT_EQ(state().LevelValue[level], 1);
  }
}

TEST_F(Grid, ATouchThatTravelsTenUnitsIsNoTap) {
  openAndLetRollToTop(Screen::LevelGrid);
  // The longer travel has to come first: it leaves the grid open for the second touch, which then
  // opens the dish.
  for (const auto& [travel, screen] : {std::pair(10.01, "NewLevelSelection"), std::pair(9.9, "NoddlesView")}) {
    player.press(placeOfCard(1));
    player.move(player.finger() + Point{travel, 0});
    player.lift();
    EXPECT_EQ(game.screenName(), screen);
  }
}

TEST_F(Grid, TheIndicatorFollowsTheListAndStaysOnItsTrack) {
  openAndLetRollToTop(Screen::LevelGrid);
  EXPECT_EQ(Player::middleOf(indicator).y, 569);
  // Dragging up to 760 brings the list to one end and down to 10 to the other. The indicator is
  // read while the finger still holds the list there.
  for (const auto& [finger, end] : {std::pair(760.0, 215.0), std::pair(10.0, 569.0)}) {
    player.press({580, 384});
    player.glideTo({580, finger});
    player.wait(0.2s);
    EXPECT_EQ(Player::middleOf(indicator).y, end);
    player.lift();
    player.wait(1s);
  }
  EXPECT_EQ(game.screenName(), "NewLevelSelection");
}

TEST_F(Grid, TheHostPlacesTheLevelsUnlessItsAnswerIsNoSlot) {
  // Leading blanks, a plus sign and trailing letters are tolerated, so level 1 goes to slot 3 and
  // level 3 to slot 1. The others name no slot from 1 to 7 and leave their levels in their own
  // places.
  hostAnswers({" +3rd", "abc", "1", "", "-1", "99999999999", "8"});
  openAndLetRollToTop(Screen::LevelGrid);
  EXPECT_THAT(levelsInReadingOrder(), ElementsAre(3, 2, 1, 4, 5, 6, 7));
  EXPECT_EQ(state().Show_Lvl_Thumb[6], 0);
}

TEST_F(Grid, TwoLevelsInOneSlotAreBothCountedAndTheLaterIsChosen) {
  // Levels 1 and 5 share slot 5, so one tap there counts a play for both.
  hostAnswers({"5", "2", "3", "4", "5", "6", "7"});
  openAndLetRollToTop(Screen::LevelGrid);
  player.tap(levelPicture(5));
  EXPECT_EQ(savedPlays(1), StoredValue{1});
  EXPECT_EQ(savedPlays(5), StoredValue{1});
  EXPECT_EQ(state().WhichLevel, 5);
}

TEST_F(Grid, ThePlayAreaHasAnOrderOfItsOwnAndAShareButton) {
  openAndLetRollToTop(Screen::PlayAreaGrid);
  // The order alternates between the two ends: 1, 7, 2, 6, 3, 5, 4.
  EXPECT_THAT(levelsInReadingOrder(), ElementsAre(1, 7, 2, 6, 3, 5, 4));
  const std::string pop = "effect bubble pop.mp3";
  EXPECT_EQ(tapping("PLA_Sc_more-games*"), (Events{pop, "java moreApps"}));
  EXPECT_EQ(tapping("New_Youtube_Btn.png"), (Events{pop, "java showVideoSponsorAdsMethod"}));
  EXPECT_EQ(tapping("whatsapp-logo.png"), (Events{pop, "java firebaseEvent WhatsappClick", "java shareLink"}));
}

}  // namespace
}  // namespace cookplay
