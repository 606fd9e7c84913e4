/*
 * Takes the noodle dish through its steps: cranking out the noodles, boiling, pouring a sauce, and
 * eating with toppings. The tests steer a simulated finger and check pictures, sounds and times;
 * shared gestures such as addTopping, serve and feed lead from choosing toppings to the meal.
 * Sounds are counted over a whole test, so reopening a step does not set a count back to zero.
 */
#include "support/playthroughs/Noodles.h"

#include "support/DishTest.h"

namespace cookplay::noodles {
namespace {

constexpr const char* crank = "noddles_rollerpart.png";
constexpr const char* doneButton = "SettingItem_done.png";
constexpr const char* heap = "noddles_platesauceapply_?.png";
constexpr const char* topping = "noddles_toppinguseextra_?.png";

class Noodles : public DishTest {
 protected:
  void crankFor(int moves, Seconds betweenMoves = 0s) {
    ASSERT_TRUE(player.pickUp(crank));
    for (int move = 0; move < moves; ++move) {
      player.move(player.finger());
      player.wait(betweenMoves);
    }
    player.lift();
  }

  void serveWithThreeToppings() {
    game.open(1, 4);
    // Three different kinds make three changes of kind, which is what it takes before the dish can
    // be served.
    for (const int kind : {6, 5, 4}) addTopping(player, kind);
    serve(player);
  }

  void eat(const std::string& picture, int bites) {
    for (int bite = 0; bite < bites; ++bite) {
      feed(player, picture);
      player.wait(2.5s);
    }
  }
};

// 100 and 139 moves make 239, one short of full. Each release stops the mixer, so two stops are
// heard before the last move and three after it.
TEST_F(Noodles, ThePlateIsFullAtThe240thMoveOverAnyNumberOfGrips) {
  game.open(1, 1);
  player.wait(2s);
  crankFor(100);
  crankFor(139);
  player.wait(1s);
  EXPECT_TRUE(Player::sees("noddles_plate_ani_7.png"));
  EXPECT_EQ(game.platform.count("stop mixer.mp3"), 2);

  crankFor(1);
  EXPECT_NEAR(secondsUntil(Player::isStepDone), 0.3, 2 * twoFrames);
  EXPECT_EQ(game.platform.count("stop mixer.mp3"), 3);
  EXPECT_FALSE(player.pickUp(crank));
}

TEST_F(Noodles, SlowCrankingUsesTheRollUpWithoutRegrowingIt) {
  game.open(1, 1);
  player.wait(3s);
  // 200 moves at 0.2 s apiece last 40 s but stay below the 240 that fill the plate, so the step is
  // still open when the roll is gone.
  crankFor(200, 0.2s);
  EXPECT_TRUE(Player::sprites("Noodles_Roll.png").at(0).box.isEmpty());
}

TEST_F(Noodles, BoilForTheirTimeWithoutPraise) {
  game.open(1, 2);
  player.wait(2s);
  ASSERT_TRUE(player.pickUp("noddles_plate_ani_9.png"));
  glideUntil({350, 400}, hearing("waterSplash.mp3"));

  EXPECT_NEAR(secondsUntil(Player::isStepDone), 0.7 + 15.05, twoFrames);
  EXPECT_EQ(player.heard("Frying_Food.mp3"), 1);
  EXPECT_EQ(player.heard("particle 1.mp3"), 0);
}

TEST_F(Noodles, TheSauceThatIsPouredIsTheOneThatIsEaten) {
  for (int sauce = 1; sauce <= 4; ++sauce) {
    SCOPED_TRACE(sauce);
    game.open(1, 3);
    player.wait(2s);
    // Picks up the next sauce round, 2 for 1 and 1 for 4, and lets it go without pouring.
    ASSERT_TRUE(player.drag(numbered("noddle_bowl_Sauce_%d.png", sauce % 4 + 1), {900, 200}));
    pourSauce(player, sauce);
    player.waitUntilStepDone();
    player.tap("SettingItem_next.png");

    EXPECT_TRUE(Player::sees(numbered("noddles_platesauceapply_%d.png", sauce)));
    solve(player, 1, 4);
  }
}

TEST_F(Noodles, CanBeServedOnceTheKindOfToppingHasChangedThreeTimes) {
  game.open(1, 4);
  // The first 6 and the first 5 count as changes and their repeats do not; the 6 added later is
  // the third.
  for (const int kind : {6, 6, 5, 5}) addTopping(player, kind);
  EXPECT_FALSE(Player::sees(doneButton));

  addTopping(player, 6);
  EXPECT_TRUE(Player::sees(doneButton));
}

TEST_F(Noodles, TheLowestToppingsAreReachedByScrolling) {
  game.open(1, 4);
  player.wait(2s);
  player.press(Player::middleOf("noddle_topping_panel_4.png"));
  player.glideTo({917, 760});
  player.lift();
  player.wait(2s);

  for (const int kind : {1, 2, 3}) addTopping(player, kind);
  serve(player);
  eat(topping, 3);
  EXPECT_EQ(player.heard("eating.mp3"), 3);
}

TEST_F(Noodles, AToppingLandsWhereItIsSeenHoweverFarAwayTheFingerLifts) {
  game.open(1, 4);
  player.wait(3s);
  player.press(Player::middleOf("noddle_topping_panel_4.png"));
  player.move(player.finger());
  player.move({310, 330});
  const Point held = Player::middleOf("noddles_toppinguse_4.png");
  // Goes straight to the engine to lift far from the last move, which must not shift the landing
  // place.
  engine().touchUp({0, 0});
  game.runFrame();
  EXPECT_LT(distance(Player::middleOf(topping), held), 1);
}

TEST_F(Noodles, EndOnlyWhenNoodlesAndToppingsAreAllEaten) {
  serveWithThreeToppings();
  eat(topping, 3);
  eat(heap, 3);
  EXPECT_EQ(player.heard("ending particle.mp3"), 0);
  eat(heap, 1);
  EXPECT_EQ(player.heard("ending particle.mp3"), 1);

  // The other way round, picking the noodles at their near edge, clear of the toppings.
  serveWithThreeToppings();
  for (int bite = 0; bite < 4; ++bite) {
    const Rect box = Player::find(heap).box;
    ASSERT_TRUE(player.pickUp(Point{box.centre().x, box.bottom() + 1}));
    player.glideTo(eaterMouth());
    player.lift();
    player.wait(2.5s);
  }
  ASSERT_EQ(Player::count(topping), 3);
  eat(topping, 2);
  // The ending was already heard once in the first half, so 1 means that nothing new has sounded.
  EXPECT_EQ(player.heard("ending particle.mp3"), 1);
  eat(topping, 1);
  EXPECT_EQ(player.heard("ending particle.mp3"), 2);
}

TEST_F(Noodles, ThePandaOpensItsMouthForAPickAndWhatIsLetGoReturnsToThePlate) {
  serveWithThreeToppings();
  player.wait(1.5s);
  ASSERT_TRUE(player.pickUp(topping));
  player.wait(0.5s);
  EXPECT_TRUE(Player::sees("eatingchar_ani_2.png"));
  EXPECT_EQ(Player::count(topping), 2);

  player.lift();
  EXPECT_TRUE(Player::sees("eatingchar_ani_Eb_?.png"));
  EXPECT_EQ(Player::count(topping), 3);
  EXPECT_FALSE(Player::sees("Common_hand.png"));
}

}  // namespace
}  // namespace cookplay::noodles
