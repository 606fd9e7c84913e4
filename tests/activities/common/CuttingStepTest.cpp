/*
 * Plays the first step of the seventh dish: hammering the knife until the block is cut, then
 * carrying the block to the dish. Both tests go through `hammerUntilCut`, which keeps tapping one
 * point, so taps that fall into a running cut are part of what is tested.
 */
#include "support/DishTest.h"

namespace cookplay {
namespace {

constexpr const char* cutBlock = "fc_p0_tofu_ani_4.png";
constexpr const char* pieces = "fc_p0_dish_piece_?.png";
constexpr Point onBothKnives{397, 420};

class CuttingOnBoard : public DishTest {
 protected:
  CuttingOnBoard() { game.open(7, 0); }

  void hammerUntilCut() {
    player.waitUntil("the last cut", [&] {
      player.tap(onBothKnives);
      return Player::sees(cutBlock);
    });
  }
};

TEST_F(CuttingOnBoard, HammeringOnTheKnifeMakesThreeCutsOneAfterAnother) {
  hammerUntilCut();
  const double startGate = 2.5;
  // The cuts take 0.9, 0.7 and 0.7 s, with 0.3 s before the last; with the gate, that makes 5.1 s.
  EXPECT_NEAR(game.time().count(), startGate + 0.9 + (0.7 + 0.3) + 0.7, 4 * twoFrames);
  EXPECT_EQ(player.heard("knife_cut.mp3"), 3);
  EXPECT_FALSE(Player::sees("fc_p0_knife*.png"));
  EXPECT_FALSE(Player::sees("fc_p0_tofu_line*.png"));
  EXPECT_FALSE(player.pickUp(cutBlock)) << "the dish is still on its way";
}

TEST_F(CuttingOnBoard, TheBlockTurnsIntoPiecesOnlyOverTheMiddleOfTheDish) {
  hammerUntilCut();
  player.wait(1s);
  ASSERT_TRUE(player.pickUp(cutBlock));
  // One point beyond each side of the target. The hit below, at 739, 464, is only 2 units inside
  // two of these.
  for (const Point miss : {Point{684, 430}, {741, 430}, {705, 409}, {705, 466}}) player.move(miss);
  player.wait(1s);
  EXPECT_FALSE(Player::sees(pieces));

  player.move({739, 464});
  EXPECT_NEAR(secondsUntil(Player::isStepDone), 0.5 + 1, twoFrames);
  EXPECT_EQ(Player::count(pieces), 6);
  EXPECT_FALSE(Player::sees(cutBlock));
}

}  // namespace
}  // namespace cookplay
