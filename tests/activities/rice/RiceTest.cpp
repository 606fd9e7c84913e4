/*
 * Plays steps of dish 6, from washing the rice to eating it, through a simulated finger. The
 * playthrough helpers bring a step to the point of interest, and the test then takes over with
 * moves, waits and checks on pictures, sounds and state. Several tests pin down a threshold, such
 * as a number of strokes or a time, by checking just before and just after it.
 */
#include "support/playthroughs/Rice.h"

#include "state/SharedState.h"
#include "support/DishTest.h"
#include "support/playthroughs/Wok.h"

namespace cookplay::rice {
namespace {

// The values go to game.open as step numbers, from Washing at 0 to Eating at 6, so the order has
// to match the dish.
enum StepNumber { Washing, Cooker, Cutting, Frying, Eggs, FriedRice, Eating };

constexpr const char* hand = "Common_hand.png";
constexpr const char* homeButton = "SettingItem2.png";
constexpr const char* friedTofu = "rv_p3_dish_piece_fried_?.png";
constexpr const char* ending = "ending particle.mp3";

class Rice : public DishTest {
 protected:
  void open(StepNumber step) { game.open(6, step); }

  // Keeps the finger moving on one spot.
  void wiggle(Point place, int moves) {
    for (int move = 0; move < moves; ++move) player.move(place);
  }

  void eat(void (*feed)(Player&), int times) {
    for (int time = 0; time < times; ++time) {
      feed(player);
      player.wait(2.6s);
    }
  }
};

TEST_F(Rice, FourPacedStrokesWashItOverAnyNumberOfGrips) {
  open(Washing);
  fillBowl(player);
  player.wait(2s);
  ASSERT_TRUE(player.pickUp(paddle));
  EXPECT_FALSE(Player::sees(homeButton));
  // Moves 150 to the side of the rubbing point must not count.
  wiggle(rubbingPoint() + Point{150, 0}, 30);
  EXPECT_EQ(player.heard("yogurt.mp3"), 0);

  wiggle(rubbingPoint(), 120);
  EXPECT_EQ(player.heard("yogurt.mp3"), 2);
  player.lift();
  player.wait(2s);
  EXPECT_TRUE(Player::sees(homeButton));

  ASSERT_TRUE(player.pickUp(paddle));
  wiggle(rubbingPoint(), 90);
  EXPECT_FALSE(Player::sees("rv_p0_bowl_rice_wash.png"));
  // More moves than the washing needs; the stroke sound must still stop at 4.
  wiggle(rubbingPoint(), 200);
  EXPECT_TRUE(Player::sees("rv_p0_bowl_rice_wash.png"));
  EXPECT_EQ(player.heard("yogurt.mp3"), 4);
  // The button is hidden while the paddle is held, yet it is back here before the lift, because
  // the washing is finished.
  EXPECT_TRUE(Player::sees(homeButton));

  player.lift();
  player.tap("p1_soupview_bowl1.png");
  EXPECT_NEAR(secondsUntil(Player::isStepDone), 6.7, 2 * twoFrames);
}

TEST_F(Rice, TheSwitchIsDeadUntilTheClockHasGoneRound) {
  open(Cooker);
  startCooker(player);
  const Seconds switchedOn = game.time();
  player.wait(4s);
  player.tap("rv_p1_cooker_switchon.png");
  EXPECT_EQ(player.heard("oven_turn_on.mp3"), 1);
  EXPECT_THAT(game.platform.audibleLoops(), testing::Contains("Time clock.mp3"));
  EXPECT_TRUE(state().isPlayAreaPopupOpen);

  player.waitFor(hand);
  // 0.8 s plus 361 times 0.02 s makes 8.02 s.
  EXPECT_NEAR((game.time() - switchedOn).count(), 0.8 + 361 * 0.02, 2 * twoFrames);
  EXPECT_FALSE(Player::sees("rv_p1_cooker_rice_baked.png"));
  EXPECT_FALSE(state().isPlayAreaPopupOpen);
}

TEST_F(Rice, TheClockGoesOnAfterTheExitPopup) {
  open(Cooker);
  startCooker(player);
  player.wait(3s);
  player.interrupt(Interruption::ExitPopup);
  ASSERT_TRUE(Player::sees("CommonClock.png"));

  // After 3 s of a wait that takes about 8, some 5 s remain; a clock that began again would
  // overrun the limit.
  EXPECT_LT(secondsUntil(Player::notSeeing("CommonClock.png")), 6);
  player.wait(1s);
  player.tap("rv_p1_cooker_switchon.png");
  EXPECT_TRUE(Player::sees("rv_p1_cooker_rice_baked.png"));
}

TEST_F(Rice, TofuTurnsGoldenNeverBurnsAndComesOutInTwoBatches) {
  open(Frying);
  dropTofuIntoOil(player);
  player.waitUntil("the sizzle", hearing("Frying_Food.mp3"));
  EXPECT_EQ(player.heard("waterSplash.mp3"), 6);
  EXPECT_NEAR(secondsUntil(Player::seeing(friedTofu)), 8, twoFrames);
  EXPECT_NEAR(secondsUntil(Player::seeing(hand)), 7.85, 2 * twoFrames);
  // Far longer than the frying took, to show that golden tofu has no later stage.
  player.wait(60s);
  EXPECT_EQ(Player::count(friedTofu), 6);

  // The skimmer meets the last piece, and takes the first three.
  const auto piecesInOil = [] {
    std::vector<std::string> names;
    for (const Sighting& piece : Player::findAll(friedTofu)) {
      // Lifted pieces keep the same pictures, so the height tells which are still in the oil.
      if (piece.box.centre().y < 460) names.push_back(piece.image);
    }
    return names;
  };
  ASSERT_TRUE(player.pickUp(servingSpoon));
  player.move(spoonBowlAt({414, 430}));
  player.lift();
  player.wait(1s);
  EXPECT_THAT(piecesInOil(), testing::Each(testing::ContainsRegex("[456].png")));
  EXPECT_EQ(Player::count("rv_p3_dish_piece_fried_[123].png"), 3);
  EXPECT_GT(Player::middleOf("rv_p3_dish_piece_fried_1.png").y, 500);
}

TEST_F(Rice, AnEggThatIsLetGoReturnsToTheDish) {
  open(Eggs);
  pourOil(player);
  player.waitFor(wholeEgg);
  player.wait(1.5s);
  ASSERT_TRUE(player.drag(wholeEgg, {800, 250}));
  EXPECT_EQ(Player::count(wholeEgg), 2);
  player.wait(0.6s);
  EXPECT_EQ(Player::count(wholeEgg), 3);
  EXPECT_FALSE(Player::sees("rv_p4_egg_move.png"));
}

TEST_F(Rice, EggsScrambleAtThe86thStrokeEvenIfTheWhiskIsThenLetGo) {
  open(Eggs);
  crackEggs(player);
  player.wait(1.5s);
  EXPECT_EQ(Player::count("rv_p4_egg_inkadai.png"), 3);
  ASSERT_TRUE(player.pickUp(whisk));
  wiggle(stirringPoint(), 85);
  // Time alone must not scramble the eggs: after 85 strokes the first mix picture is still whole.
  player.wait(2s);
  EXPECT_FALSE(Player::sees("rv_p4_egg_inkadai.png"));
  EXPECT_EQ(Player::find("rv_p4_ani_mix_1.png").opacity, opaque);

  wiggle(stirringPoint(), 1);
  player.lift();
  player.waitFor(hand);
  player.wait(1s);
  EXPECT_TRUE(Player::sees("rv_p4_ani_mix_7.png"));
  EXPECT_FALSE(Player::sees(hand));
  player.waitFor("rv_p4_done_spoon.png");
}

TEST_F(Rice, TheWokShowsEachOfItsThreeStirringsWholeAndInOrder) {
  open(FriedRice);
  std::vector<std::string> shown;
  game.afterFrame = [&] {
    for (const Sighting& mix : Player::findAll("rv_p5_ani_mix_*.png")) {
      // Records a picture only when it differs from the last one, so frames that show the same
      // picture count once while a return from 5 to 2 is kept.
      if (shown.empty() || shown.back() != mix.image) shown.push_back(mix.image);
    }
  };
  solve(player, 6, FriedRice);

  std::vector<std::string> expected;
  // Gives 5 + 4 + 4 + 13 = 26 pictures.
  for (const auto& [first, last] : {std::pair{1, 5}, {2, 5}, {2, 5}, {6, 18}}) {
    for (int frame = first; frame <= last; ++frame) expected.push_back(numbered("rv_p5_ani_mix_%d.png", frame));
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(player.heard("pour_fruits.mp3"), 8);
  EXPECT_EQ(player.heard("pouring_salt.mp3"), 2);
  EXPECT_EQ(player.heard("piecePlaced.mp3"), 2);
  EXPECT_FALSE(Player::sees("rv_p5_ani_mix_*.png"));
}

TEST_F(Rice, EndsOnceWhenTheSoupIsFinishedLast) {
  open(Eating);
  player.wait(3s);
  eat(feedBite, 5);
  EXPECT_GE(Player::find(riceInBowl).box.size.width, 40);
  eat(feedBite, 1);
  EXPECT_FALSE(player.pickUp(Point{540, 170}));
  eat(feedSideSoup, 3);
  EXPECT_EQ(player.heard(ending), 0);
  // Two more feedings bring only one more gulp, 4 in all, so the meal ended with the fourth.
  eat(feedSideSoup, 2);
  EXPECT_EQ(player.heard(ending), 1);
  EXPECT_EQ(player.heard("drinkGlass.mp3"), 4);
}

TEST_F(Rice, EndsOnceWhenTheRiceIsFinishedLastAndTheSoupNeverRegrows) {
  const std::string soup = "eattingview_rv_p6_soup.png";
  open(Eating);
  player.wait(3s);
  eat(feedSideSoup, 6);
  const Rect emptied = Player::sprites(soup).at(0).box;
  eat(feedSideSoup, 2);
  // The soup is empty after 6 feedings; further ones still sound, but the box must stay as it was.
  EXPECT_EQ(player.heard("drinkGlass.mp3"), 8);
  EXPECT_TRUE(emptied.isEmpty());
  EXPECT_EQ(Player::sprites(soup).at(0).box, emptied);

  eat(feedBite, 5);
  EXPECT_EQ(player.heard(ending), 0);
  eat(feedBite, 1);
  eat(feedSideSoup, 1);
  EXPECT_EQ(player.heard(ending), 1);
}

}  // namespace
}  // namespace cookplay::rice
