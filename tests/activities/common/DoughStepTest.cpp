/*
 * Plays the kneading that three dishes share: pour the ingredients, stir until the dough is
 * opaque, hold, and lift. The fixture does the pouring and stirring, and `stir` leaves the finger
 * down, so each test decides how long the hold lasts and when it ends. The parameterized tests at
 * the end look for the exact move from which a hold counts.
 */
#include "support/DishTest.h"
#include "support/playthroughs/Fortune.h"

namespace cookplay {
namespace {

constexpr const char* spoon = "spoon_sidetool*.png";
constexpr const char* doughBall = "noddle_bowlPoweder4.png";
constexpr Point inStirBox{585, 566};

class Dough : public DishTest {
 protected:
  void pourBoth() {
    game.open(1, 0);
    player.dragUntil("noddles_flour_tool_thumb.png", mixingBowl(), Player::seeing("noddle_bowlPoweder.png"));
    player.dragUntil("water_Thumb_Jug.png", mixingBowl(), Player::seeing("noddles_bowlWater.png"));
    player.waitFor(spoon);
  }

  void stir(int moves, Point where = inStirBox) {
    // Gives the spoon time to slide in; it cannot be caught before.
    player.wait(1s);
    ASSERT_TRUE(player.pickUp(spoon));
    // Moves to one and the same point count too, so the number of moves is exact.
    for (int move = 0; move < moves; ++move) player.move(where);
  }

  // The dough wears one of three pictures, and the first one on show is read. `at` throws if there
  // is none.
  static int doughOpacity() { return Player::sprites("noddle_bowlPoweder[123].png").at(0).opacity; }
};

TEST_F(Dough, TheSpoonCannotBeCaughtWhileItSlidesIn) {
  pourBoth();
  EXPECT_FALSE(player.pickUp(spoon));
}

TEST_F(Dough, OnlyMovesOverTheBowlMixAndTheirProgressIsKept) {
  pourBoth();
  stir(40);
  player.lift();
  // Beside the bowl's stirring area: these 40 moves must add nothing.
  stir(40, {585, 500});
  player.lift();
  // Three for each of the first 40 moves. The 45 that follow bring the total to 85, where the
  // dough becomes opaque.
  EXPECT_EQ(doughOpacity(), 120);

  stir(45);
  EXPECT_EQ(doughOpacity(), opaque);
  EXPECT_FALSE(Player::sees("noddle_bowlPoweder.png"));
  EXPECT_EQ(player.heard("pour_dough.mp3"), 2);
}

TEST_F(Dough, IsFinishedOnlyByLiftingTheFingerAfterAnUnbrokenHold) {
  pourBoth();
  // Two holds of 2.9 s, each just too short. Together they would be long enough, so this shows
  // that lifting starts the hold afresh. The 86 moves suffice for every dish; later one move is
  // enough to begin a hold.
  for (const int moves : {86, 1}) {
    stir(moves);
    player.wait(2.9s);
    player.lift();
  }
  stir(1);
  // Far longer than the hold needs, and still nothing may happen before the finger is lifted.
  player.wait(10s);
  EXPECT_FALSE(Player::sees(doughBall));

  player.lift();
  EXPECT_NEAR(secondsUntil(Player::isStepDone), 1.5, twoFrames);
  EXPECT_TRUE(Player::sees(doughBall));
}

TEST_F(Dough, AnEarlyReleaseLeavesTheBannerCheckRunning) {
  pourBoth();
  stir(5);
  player.lift();
  // Counted after the release, so that only checks made from here on are compared: one each
  // second, three in 3 s.
  const int checks = game.platform.count("java bannerHeight");
  player.wait(3s);
  EXPECT_EQ(game.platform.count("java bannerHeight"), checks + 3);
}

// The noodles knead from the very move that makes the dough opaque, the 85th; the momos and the fortune cookies from
// the move after it. A rest as long as the hold, and a release, tell which moves started it.
struct Kneading {
  int level;
  int step;
  // How many moves are made before the finger rests.
  int moves;
  bool makesBall;
};

class DoughAfterMoves : public Dough, public testing::WithParamInterface<Kneading> {
 protected:
  void pourAll(int level, int step) {
    game.open(level, step);
    const bool isFortune = level == 7;
    // The fortune cookies take water, salt and butter before the flour, while the other two take
    // flour and then water.
    if (isFortune) {
      fortune::addWaterAndSalt(player);
      player.dragUntil(fortune::butterOnDish,
                       fortune::overMixingBowl(),
                       Player::seeing("noddles_flour_tool_thumb.png"));
    }
    player.dragUntil("noddles_flour_tool_thumb.png", mixingBowl(), Player::seeing("noddle_bowlPoweder.png"));
    if (!isFortune) player.dragUntil("water_Thumb_Jug.png", mixingBowl(), Player::seeing("noddles_bowlWater.png"));
    player.waitFor("spoon_sidetool1.png");
  }
};

TEST_P(DoughAfterMoves, StartsTheHoldAtTheDishsMove) {
  const Kneading kneading = GetParam();
  pourAll(kneading.level, kneading.step);
  stir(kneading.moves);
  // Just over the hold, which 2.9 s does not fill.
  player.wait(3.2s);
  player.lift();
  // Leaves room for the 1.5 s between the release and the end of the step.
  player.wait(2s);
  EXPECT_EQ(Player::sees(doughBall), kneading.makesBall);
  EXPECT_EQ(Player::isStepDone(), kneading.makesBall);
  EXPECT_EQ(Player::sees("spoon_sidetool1.png"), !kneading.makesBall);
}

// Each dish is tried on both sides of its own limit: level 1 changes between 84 and 85 moves,
// levels 3 and 7 between 85 and 86.
INSTANTIATE_TEST_SUITE_P(EachDish, DoughAfterMoves,
                         testing::Values(Kneading{1, 0, 84, false}, Kneading{1, 0, 85, true}, Kneading{1, 0, 86, true},
                                         Kneading{3, 0, 84, false}, Kneading{3, 0, 85, false}, Kneading{3, 0, 86, true},
                                         Kneading{7, 1, 84, false}, Kneading{7, 1, 85, false},
                                         Kneading{7, 1, 86, true}),
                         [](const testing::TestParamInfo<Kneading>& info) {
                           // Gives names such as Level3After86Moves.
                           return "Level" + std::to_string(info.param.level) + "After" +
                                  std::to_string(info.param.moves) + "Moves";
                         });

}  // namespace
}  // namespace cookplay
