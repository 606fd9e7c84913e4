// The frame, seen through the noodles.
#include "support/DishTest.h"

namespace cookplay {
namespace {

using testing::DoubleNear;

constexpr const char* noodles = "noddles_plate_ani_9.png";
constexpr const char* hand = "Common_hand.png";

class Frame : public DishTest {
 protected:
  void openBoiling() {
    game.open(1, 2);
    player.wait(2s);
  }
};

// The finger goes down at 1.9 s, just short of the 2 s that openBoiling waits, and starts to glide
// only at 2.9 s. A pick made late, once touches count, would show as a plate that has moved.
TEST_F(Frame, ATouchThatBeginsBehindTheGateNeverBecomesAPick) {
  game.open(1, 2);
  const Point home = Player::middleOf(noodles);
  player.wait(1.9s);
  player.press(home);
  player.wait(1s);
  player.glideTo({350, 400});
  player.lift();

  EXPECT_EQ(Player::middleOf(noodles), home);
  EXPECT_TRUE(player.pickUp(noodles));
}

TEST_F(Frame, AMissedToolFliesHomeAndIsHintedAtAgain) {
  openBoiling();
  const Point home = Player::middleOf(noodles);
  ASSERT_TRUE(player.pickUp(noodles));
  EXPECT_FALSE(Player::sees(hand));

  player.glideTo({900, 20});
  // The finger at y 20 is taken as 180, and the middle of the plate rides 90 above it, so 270 is
  // expected.
  EXPECT_THAT(Player::middleOf(noodles).y, DoubleNear(180 + 90, 1e-6)) << "a move counts as no lower than 180";
  player.lift();
  EXPECT_FALSE(player.pickUp(noodles)) << "it cannot be caught in flight";

  // 0.4 s is enough for the flight home, after which the hint stands 10 right of and 30 below the
  // plate's middle.
  player.wait(0.4s);
  EXPECT_LT(distance(Player::middleOf(noodles), home), 1e-6);
  EXPECT_LT(distance(Player::middleOf(hand), home + Point{10, -30}), 1e-6);
}

TEST_F(Frame, APauseInMidDragPutsTheToolBack) {
  openBoiling();
  const Point home = Player::middleOf(noodles);
  ASSERT_TRUE(player.pickUp(noodles));
  player.interrupt(Interruption::Pause);
  player.wait(0.4s);

  EXPECT_LT(distance(Player::middleOf(noodles), home), 1e-6);
}

TEST_F(Frame, AStepThatDoesNotExistShowsAnEmptyKitchen) {
  game.open(1, 5);
  player.wait(3s);

  EXPECT_FALSE(player.pickUp(Point{512, 384}));
  EXPECT_TRUE(Player::sees("noddles_bg.png"));
  EXPECT_FALSE(Player::sees(hand));
  EXPECT_EQ(game.platform.count("screen NoddlesView"), 1);
}

}  // namespace
}  // namespace cookplay
