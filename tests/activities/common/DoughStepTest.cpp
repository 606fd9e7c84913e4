#include "support/DishTest.h"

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
    player.wait(1s);
    ASSERT_TRUE(player.pickUp(spoon));
    for (int move = 0; move < moves; ++move) player.move(where);
  }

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
  stir(40, {585, 500});
  player.lift();
  EXPECT_EQ(doughOpacity(), 120);

  stir(45);
  EXPECT_EQ(doughOpacity(), opaque);
  EXPECT_FALSE(Player::sees("noddle_bowlPoweder.png"));
  EXPECT_EQ(player.heard("pour_dough.mp3"), 2);
}

TEST_F(Dough, IsFinishedOnlyByLiftingTheFingerAfterAnUnbrokenHold) {
  pourBoth();
  for (const int moves : {86, 1}) {
    stir(moves);
    player.wait(2.9s);
    player.lift();
  }
  stir(1);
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
  const int checks = game.platform.count("java bannerHeight");
  player.wait(3s);
  EXPECT_EQ(game.platform.count("java bannerHeight"), checks + 3);
}

}  // namespace
}  // namespace cookplay
