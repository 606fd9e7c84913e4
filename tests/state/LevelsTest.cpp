/*
 * Checks how play counts are loaded, ordered and raised, and how level numbers lead to steps and
 * screens. Each case starts the game on a plain Layer and works on the shared state directly.
 */
#include "state/Levels.h"

#include <gmock/gmock.h>

#include <limits>

#include "support/Game.h"

namespace cookplay {
namespace {

constexpr int mostPlays = std::numeric_limits<int>::max();

class Levels : public testing::Test {
 protected:
  void startWithPlays(const std::array<int, MaxLevel>& plays) {
    // The counts go into the saved values first, so that the engine which open starts afterwards
    // can find them there.
    for (int level = 1; level <= MaxLevel; ++level) {
      game.platform.saved["LevelPlay" + std::to_string(level)] = plays[level - 1];
    }
    game.open<Layer>();
    loadPlayCounts();
  }

  Game game;
};

TEST_F(Levels, AreOrderedByPlaysWithTiesToTheLowerLevel) {
  // In the third row -5 puts level 4 first; the two counts of -1 follow as levels 2 and 5, the two
  // of 0 as 3 and 7, then come level 6 with 1 and level 1 with the most.
  const std::pair<std::array<int, MaxLevel>, LevelOrder> cases[] = {
      {{4, 4, 4, 4, 4, 4, 4}, {1, 2, 3, 4, 5, 6, 7}},
      {{2, 0, 0, 1, 0, 0, 0}, {2, 3, 5, 6, 7, 4, 1}},
      {{mostPlays, -1, 0, -5, -1, 1, 0}, {4, 2, 5, 3, 7, 6, 1}},
  };
  for (const auto& [plays, order] : cases) {
    startWithPlays(plays);
    EXPECT_EQ(orderLevelsByPlayCount(), order);
  }
}

TEST_F(Levels, APlayCountStopsAtTheLimit) {
  // The first play takes the count to the limit; the second must leave it there instead of
  // overflowing.
  startWithPlays({mostPlays - 1});
  for (int play = 0; play < 2; ++play) {
    recordLevelPlay(1);
    EXPECT_EQ(state().LevelValue[1], mostPlays);
    EXPECT_EQ(engine().store().get<int>("LevelPlay1"), mostPlays);
  }
}

TEST_F(Levels, EachHasAStepOfItsOwnWhichAResetClears) {
  game.open<Layer>();
  // Each level writes its own number, so two levels that shared one step would show up as a
  // repeated number below.
  for (int level = 1; level <= MaxLevel; ++level) *stepOf(level) = level;
  const auto steps = [&shared = state()] {
    return LevelOrder{shared.NoddlesPart,
                      shared.FrenchFriesPart,
                      shared.MommosPart,
                      shared.SoupPart,
                      shared.SpringRollPart,
                      shared.RicePart,
                      shared.fortune_part};
  };
  EXPECT_EQ(steps(), (LevelOrder{1, 2, 3, 4, 5, 6, 7}));
  state().WhichItemSelect = CookingLiquid::Oil;
  resetActivityProgress();
  EXPECT_EQ(steps(), LevelOrder{});
  EXPECT_EQ(state().WhichItemSelect, CookingLiquid::None);
}

TEST_F(Levels, ANumberThatIsNoLevelOpensNothing) {
  game.open<Layer>();
  for (const int number : {0, MaxLevel + 1}) {
    state().WhichLevel = number;
    openActivityScene();
    game.runFrame();
    EXPECT_EQ(game.screenName(), "Layer");
  }
}

}  // namespace
}  // namespace cookplay
