// Every step of every dish is played to its button by touches alone, by players of several kinds.
#include <gmock/gmock.h>

#include "support/Playthroughs.h"

namespace cookplay {
namespace {

class EveryStep : public testing::TestWithParam<StepOfDish> {
 protected:
  // Returns how often the player was interrupted.
  int playAs(const Manner& manner) {
    const auto [level, step] = GetParam();
    game.open(level, step);
    Player player(game, manner);
    solve(player, level, step);
    return player.interruptionsTaken();
  }

  Game game;
};

TEST_P(EveryStep, EndsWithOneButtonAndNoHintLeft) {
  playAs({});
  Player(game).wait(5s);

  const bool isLastStep = GetParam().step + 1 == std::ssize(playthroughsOf(GetParam().level));
  EXPECT_EQ(game.platform.count("effect ending particle.mp3"), isLastStep ? 1 : 0);
  EXPECT_NE(Player::sees("SettingItem_next.png"), isLastStep);
  EXPECT_FALSE(Player::sees("Common_hand.png"));
  EXPECT_THAT(game.platform.audibleLoops(), testing::IsEmpty());
}

TEST_P(EveryStep, SurvivesAMissedDropBeforeEachDrag) { playAs({.clumsy = true}); }

TEST_P(EveryStep, SurvivesTheOverlaysAndPauses) {
  for (const auto interruption : {Interruption::ExitPopup, Interruption::PlayArea, Interruption::Pause}) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << "interruption " << static_cast<int>(interruption) << ", seed " << seed);
      int taken = 0;
      ASSERT_NO_THROW(taken = playAs({.interruptions = {interruption}, .seed = seed}));
      EXPECT_GT(taken, 0);
      EXPECT_EQ(engine().scenes().count(), 1);
    }
  }
}

TEST_P(EveryStep, CanBePlayedUnderABanner) {
  game.platform.squeezeUnderBanner();
  playAs({});
}

// A child who cannot read does what the hand shows, and what the pictures invite where there is no hand.
TEST_P(EveryStep, CanBePlayedByTheHandAlone) {
  for (const bool underBanner : {false, true}) {
    SCOPED_TRACE(underBanner ? "under a banner" : "in a full window");
    const auto [level, step] = GetParam();
    if (underBanner) game.platform.squeezeUnderBanner();
    game.open(level, step);
    Player player(game);
    ASSERT_NO_THROW(solveByHand(player, level, step));
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryStep, testing::ValuesIn(allSteps()), [](const auto& info) {
  return "Level" + std::to_string(info.param.level) + "Step" + std::to_string(info.param.step);
});

}  // namespace
}  // namespace cookplay
