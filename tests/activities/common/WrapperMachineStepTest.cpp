/*
 * Plays the second step of the third dish, where turning a handle presses dough into wrappers. The
 * tests count the handle's moves through `crank`, which needs a finger that already grips the
 * knob, and check the grip, the count and the dough's way down.
 */
#include "support/DishTest.h"

namespace cookplay {
namespace {

constexpr const char* dough = "momos_machine_part_6.png";
constexpr const char* handle = "momos_machine_part_4.png";
constexpr const char* wrapperOut = "machine_noodles_out.mp3";

class WrapperMachine : public DishTest {
 protected:
  void SetUp() override {
    game.open(3, 1);
    player.wait(2.1s);
  }

  // One move a frame, on a circle of radius 80 about the handle's axis.
  void crank(int moves) { player.circle({843, 436}, {80, 80}, moves * Game::frameTime); }
};

TEST_F(WrapperMachine, OnlyTheKnobGripsAndItTurnsWithTheHandle) {
  constexpr Point knobAtRest{915, 436};
  EXPECT_FALSE(player.pickUp(Point{843, 436}));
  ASSERT_TRUE(player.pickUp(knobAtRest));
  // Half a turn: from 72 right of the axis to 72 left of it.
  player.move({771, 436});
  player.lift();
  EXPECT_FALSE(player.pickUp(knobAtRest));
  EXPECT_TRUE(player.pickUp(Point{771, 436}));
}

TEST_F(WrapperMachine, EveryFortiethMoveMakesAWrapperAndTheSixthLocksTheHandle) {
  ASSERT_TRUE(gripWrapperMachine(player));
  crank(39);
  player.lift();
  EXPECT_EQ(player.heard(wrapperOut), 0);

  ASSERT_TRUE(gripWrapperMachine(player));
  // With the 39 from before the release this makes 240, or 6 times 40, so progress has to survive
  // letting go.
  crank(201);
  EXPECT_EQ(player.heard(wrapperOut), 6);
  EXPECT_FALSE(Player::sees(dough));

  const Rect locked = Player::find(handle).box;
  crank(45);
  EXPECT_EQ(Player::find(handle).box, locked);
  // The 45 locked moves have used up 0.75 s of the 2 s that follow the last wrapper.
  EXPECT_NEAR(secondsUntil(Player::isStepDone), 2 - 0.75, twoFrames);
  EXPECT_EQ(Player::count("Momo_Roll.png"), 6);
}

TEST_F(WrapperMachine, SlowCrankingKeepsTheDoughInTheHopper) {
  ASSERT_TRUE(gripWrapperMachine(player));
  // 230 moves stay short of the sixth wrapper at 240, so the dough must still be there, however
  // long the pauses last.
  for (int move = 0; move < 230; ++move) {
    crank(1);
    player.wait(0.2s);
  }
  EXPECT_GT(Player::find(dough).box.bottom(), Player::find("momos_machine_part_7.png").box.bottom());
}

}  // namespace
}  // namespace cookplay
