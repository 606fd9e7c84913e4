/*
 * Plays the four steps of dish 2, cutting, cranking, frying and eating, with a simulated finger,
 * and judges them by the pictures on screen and the sounds heard. Each test opens its step through
 * openAndWait, so none needs an earlier step to have been played. The helpers stroke, crankFor and
 * eat repeat one gesture and leave the checks on its effect to the tests. Much of the checking is
 * about time: frying, burning and the end of the meal are measured in game seconds from a known
 * moment.
 */
#include "support/playthroughs/Fries.h"

#include "support/DishTest.h"

namespace cookplay::fries {
namespace {

constexpr const char* knife = "frenchfris_Knife_1.png";
constexpr const char* strips = "potato_leavesset_?.png";
constexpr const char* crankGrip = "Potato_Waste.png";
constexpr const char* emptyStrainer = "potato_jaro_tool.png";
constexpr const char* burntFries = "stove_French_Fries_3.png";
constexpr const char* serving = "Plate_French_Fries_fried_?.png";
constexpr const char* whiteSalt = "frenchfry_btl_Salt_1.png";
constexpr const char* redSalt = "frenchfry_btl_Salt_2.png";
constexpr const char* heldSalt = "frenchfries_Movble_Salt_?.png";

// From a portion meeting the pan until it shows in the oil, which is when `dropIntoOil` returns.
constexpr Seconds sinkingTime = 0.7s;

class Fries : public DishTest {
 protected:
  void openAndWait(int step) {
    game.open(2, step);
    player.wait(2.2s);
  }

  // The knife jumps from point to point, and is then let go.
  void stroke(const std::vector<Point>& points) {
    // An ASSERT in a helper leaves only the helper, so a failed pick-up is recorded while the
    // calling test runs on.
    ASSERT_TRUE(player.pickUp(knife));
    for (const Point point : points) player.move(point);
    player.lift();
    player.wait(0.4s);
  }

  void crankFor(int moves, Seconds betweenMoves = 0s) {
    ASSERT_TRUE(player.pickUp(crankGrip));
    for (int move = 0; move < moves; ++move) {
      // Moving to where the finger already is still counts as a move, and the machine counts moves
      // rather than distance.
      player.move(player.finger());
      player.wait(betweenMoves);
    }
    player.lift();
  }

  void eat(int fries) {
    for (int fry = 0; fry < fries; ++fry) {
      ASSERT_TRUE(feedFry(player));
      player.wait(2.3s);
    }
  }
};

TEST_F(Fries, OnlyAStrokeFromAStripsTopToItsBottomCutsIt) {
  const auto top = [](int strip) { return Point{aboveStrip(strip).x, 275}; };
  const auto bottom = [](int strip) { return Point{aboveStrip(strip).x, 100}; };
  struct Case {
    const char* name;
    std::vector<std::vector<Point>> strokes;
    int cuts;
  };
  openAndWait(0);
  // Each inner list is one grip on the knife, so "let go half way" touches the top in one grip and
  // the bottom in another. Y grows upwards: a stroke down a strip runs from 275 to 100.
  const std::vector<Case> cases{
      {"downwards", {{top(2), bottom(2)}}, 1},
      {"upwards", {{bottom(2), top(2)}}, 0},
      {"twice on one strip", {{top(2), bottom(2), top(2), bottom(2)}}, 1},
      {"let go half way", {{top(2)}, {bottom(2)}}, 0},
      {"sideways", {{top(2), top(3), bottom(3), bottom(2)}}, 0},
      {"skipping a strip", {{top(1), top(3), bottom(3), bottom(1)}}, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    openAndWait(0);
    for (const std::vector<Point>& points : each.strokes) stroke(points);
    // A cut turns one of the four strips into a peel, so one cut leaves 3 strips and 1 peel.
    EXPECT_EQ(Player::count(strips), 4 - each.cuts);
    EXPECT_EQ(Player::count("potato_peel_?.png"), each.cuts);
  }
}

TEST_F(Fries, ThePotatoIsTurnedOnceAndOnlyBetweenItsFaces) {
  const Point potato{480, 440};
  openAndWait(0);
  EXPECT_FALSE(player.pickUp(potato));

  cutFace(player);
  player.wait(1s);
  EXPECT_TRUE(Player::sees("potato_flip_effect_?.png"));
  EXPECT_FALSE(player.pickUp(knife));
  player.tap(potato);
  EXPECT_NEAR(secondsUntil(Player::seeing(strips)), 0.8, 2 * twoFrames);
  EXPECT_FALSE(Player::sees("potato_peel_?.png"));

  cutFace(player);
  player.waitUntilStepDone();
  EXPECT_FALSE(player.pickUp(potato));
  EXPECT_EQ(player.heard("particle 1.mp3"), 9);
}

// Moves add up over separate grips: 79 bring nothing, 80 more make 159 and one portion, and the
// single move after that is the 160th.
TEST_F(Fries, APortionComesEvery80MovesAndTheSecondEndsTheStep) {
  openAndWait(1);
  EXPECT_FALSE(player.pickUp(Point{847, 430})) << "the axle is no grip";
  crankFor(79);
  EXPECT_EQ(player.heard("machine_noodles_out.mp3"), 0);
  crankFor(80);
  EXPECT_EQ(player.heard("machine_noodles_out.mp3"), 1);

  crankFor(1);
  EXPECT_NEAR(secondsUntil(Player::isStepDone), 0.8 + 1, 2 * twoFrames);
  EXPECT_EQ(Player::count("Plate_French_Fries_?.png"), 2);
  EXPECT_FALSE(player.pickUp(crankGrip));
}

TEST_F(Fries, SlowCrankingUsesThePotatoUpAndStopsThePusher) {
  openAndWait(1);
  crankFor(40, 0.2s);
  const Point pusher = Player::middleOf("potato_machine_part_2.png");
  // The first 40 moves take 8 s, which is enough to bring the pusher to its end; it must then
  // stand still through the next 40.
  crankFor(40, 0.2s);

  EXPECT_TRUE(Player::sprites("potato_machine_part_7.png").at(0).box.isEmpty());
  EXPECT_EQ(Player::middleOf("potato_machine_part_2.png"), pusher);
}

TEST_F(Fries, TheStrainerSavesThemUntilTheyBurn) {
  struct Case {
    Seconds tapTime;
    bool lifts;
  };
  for (const auto [tapTime, lifts] : {Case{5.15s, false}, Case{5.4s, true}, Case{15.1s, true}, Case{15.25s, false}}) {
    SCOPED_TRACE(tapTime.count());
    openAndWait(2);
    dropIntoOil(player, 1);
    // Tap times count from the moment the portion meets the pan, and dropIntoOil returns 0.7 s
    // after that, so 5.4 s means a wait of 4.7 s.
    player.wait(tapTime - sinkingTime);
    EXPECT_EQ(player.pickUp(Point{160, 400}), lifts);
    if (!lifts) continue;
    player.lift();
    // Longer than the time to burn, to show that fries held in the strainer no longer cook.
    player.wait(20s);
    EXPECT_TRUE(Player::sees("potato_jaro_tool1.png"));
    EXPECT_FALSE(Player::sees("stove_French_Fries_?.png"));
  }
}

TEST_F(Fries, BurningTheSecondPortionRestartsBoth) {
  openAndWait(2);
  dropIntoOil(player, 1);
  liftAndServe(player, 1);
  dropIntoOil(player, 2);

  EXPECT_NEAR(secondsUntil(Player::seeing(burntFries)), 15.2 - sinkingTime.count(), twoFrames);
  EXPECT_NEAR(secondsUntil([] { return engine().scenes().isFading(); }), 0.35, twoFrames);
  EXPECT_THAT(game.platform.audibleLoops(), testing::IsEmpty());
  player.wait(2.5s);
  EXPECT_EQ(Player::count("Plate_French_Fries_?.png"), 2);
  solve(player, 2, 2);
}

TEST_F(Fries, DoNotBurnUnderAnOverlay) {
  openAndWait(2);
  dropIntoOil(player, 1);
  player.tap("SettingItem2.png");
  // 30 s is about twice the burning time. If frying stands still under the overlay, the fries are
  // some 6.7 s old after the last wait, inside the span in which they can be lifted.
  player.wait(30s);
  player.tap("Exit_btn_no_New_tovin.png");
  player.wait(6s);

  EXPECT_FALSE(Player::sees(burntFries));
  EXPECT_TRUE(player.pickUp(emptyStrainer));
}

TEST_F(Fries, SixEmptyThePlateInThreeStages) {
  openAndWait(3);
  for (const char* left : {"Plate_French_Fries_fried_1.png", "Plate_French_Fries_fried_3.png"}) {
    eat(2);
    EXPECT_EQ(Player::find(serving).image, left);
  }
  eat(1);
  // The sixth fry is fed by hand because eat would wait 2.3 s, past the 2.2 s at which the ending
  // is due.
  ASSERT_TRUE(player.pickUp(serving));
  glideUntil(eaterMouth(), Player::notSeeing(serving));
  player.lift();

  EXPECT_NEAR(secondsUntil(hearing("ending particle.mp3")), 2.2, 2 * twoFrames);
  EXPECT_FALSE(player.pickUp(Point{512, 215}));
}

TEST_F(Fries, AFryIsDippedOnceAndLosesItsSauceWhenDropped) {
  openAndWait(3);
  ASSERT_TRUE(player.drag(serving, {800, 200}));
  EXPECT_TRUE(Player::sees("Plate_French_Fries_fried_31move.png"));
  EXPECT_EQ(player.heard("sauceapply.mp3"), 1);

  player.wait(0.4s);
  ASSERT_TRUE(player.pickUp(serving));
  EXPECT_TRUE(Player::sees("Plate_French_Fries_fried_3move.png"));
}

TEST_F(Fries, AShakingBottleHoldsUpTheOtherBottleButNotTheFeeding) {
  openAndWait(3);
  const Point home = Player::middleOf(whiteSalt);
  ASSERT_TRUE(player.drag(whiteSalt, {512, 215}));
  EXPECT_FALSE(player.pickUp(redSalt));
  eat(1);
  EXPECT_EQ(player.heard("eating.mp3"), 1);

  player.waitUntil("the bottle to be put down", Player::notSeeing(heldSalt));
  EXPECT_EQ(Player::middleOf(whiteSalt), home);
  EXPECT_TRUE(player.pickUp(redSalt));
}

TEST_F(Fries, ABottleThatIsOutAtTheLastBiteGoesHomeForGood) {
  for (const Point finger : {Point{200, 400}, Point{512, 215}}) {
    SCOPED_TRACE(finger.x == 200 ? "held" : "shaking");
    openAndWait(3);
    eat(5);
    ASSERT_TRUE(feedFry(player));
    // There is no wait after the sixth bite: the bottle has to be taken up before the meal ends.
    ASSERT_TRUE(player.pickUp(whiteSalt));
    player.glideTo(finger);
    player.wait(5s);

    EXPECT_FALSE(Player::sees(heldSalt));
    EXPECT_TRUE(Player::sees(whiteSalt));
    player.lift();
    EXPECT_FALSE(player.pickUp(whiteSalt));
    EXPECT_FALSE(player.pickUp(redSalt));
  }
}

}  // namespace
}  // namespace cookplay::fries
