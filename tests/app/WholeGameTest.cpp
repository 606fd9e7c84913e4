/*
 * Plays the entire game through touches, from the launch through all dishes and round to the first
 * again. Each round counts its steps and then checks that no scene, looping sound or progress was
 * left behind.
 */
#include "support/WholeGame.h"

#include <gmock/gmock.h>

#include "state/Levels.h"

namespace cookplay {
namespace {

// A warning, such as of a missing asset, fails the frame that it comes in.
class WholeGame : public testing::Test {
 protected:
  void launchAndPlay(int rounds) {
    game.launch();
    playToFirstDish(player);
    for (int round = 1; round <= rounds; ++round) {
      int steps = 0;
      playRound(player, [&](int level, int step) {
        ++steps;
        EXPECT_EQ(state().WhichLevel, level);
        EXPECT_EQ(*stepOf(level), step);
      });
      // Catches a dish or step that was skipped, which the checks inside the callback would not
      // notice.
      EXPECT_EQ(steps, 35);
      expectBackAtTheFirstStepAfter(round);
    }
  }

  void expectBackAtTheFirstStepAfter(int rounds) {
    EXPECT_EQ(game.screenName(), "NoddlesView");
    EXPECT_EQ(*stepOf(1), 0);
    EXPECT_EQ(engine().scenes().count(), 1);
    EXPECT_THAT(game.platform.audibleLoops(), testing::IsEmpty());
    // The first level is one ahead because the next round has already opened it: after 2 rounds it
    // stands at 3 and the last one at 2.
    EXPECT_EQ(game.platform.saved["LevelPlay1"], StoredValue{rounds + 1});
    EXPECT_EQ(game.platform.saved["LevelPlay7"], StoredValue{rounds});
  }

  Game game;
  // Declared after the game because it is built on it.
  Player player{game};
};

TEST_F(WholeGame, IsPlayedRoundAndRoundAgain) { launchAndPlay(2); }

TEST_F(WholeGame, IsPlayedRoundUnderABanner) {
  game.platform.squeezeUnderBanner();
  launchAndPlay(1);
}

}  // namespace
}  // namespace cookplay
