#include "support/Playthroughs.h"

namespace cookplay {

std::vector<Playthrough> playthroughsOf(int level) {
  switch (level) {
    case 1:
      return noodlesPlaythroughs();
    case 2:
      return friesPlaythroughs();
    case 3:
      return momosPlaythroughs();
    case 4:
      return soupPlaythroughs();
    case 5:
      return springRollPlaythroughs();
    case 6:
      return ricePlaythroughs();
    case 7:
      return fortunePlaythroughs();
    default:
      return {};
  }
}

std::vector<Playthrough> byHandPlaythroughsOf(int level) {
  switch (level) {
    case 1:
      return noodlesByHand();
    case 2:
      return friesByHand();
    case 3:
      return momosByHand();
    case 4:
      return soupByHand();
    case 5:
      return springRollByHand();
    case 6:
      return riceByHand();
    case 7:
      return fortuneByHand();
    default:
      return {};
  }
}

std::vector<StepOfDish> allSteps() {
  std::vector<StepOfDish> steps;
  for (int level = 1; level <= MaxLevel; ++level) {
    for (int step = 0; step < std::ssize(playthroughsOf(level)); ++step) steps.push_back({level, step});
  }
  return steps;
}

namespace {

void play(const std::vector<Playthrough>& steps, Player& player, int level, int step) {
  if (step < 0 || step >= std::ssize(steps)) {
    throw PlayFailure("level " + std::to_string(level) + " has no step " + std::to_string(step));
  }
  steps[step](player);
  player.waitUntilStepDone();
}

}  // namespace

void solve(Player& player, int level, int step) { play(playthroughsOf(level), player, level, step); }

void solveByHand(Player& player, int level, int step) { play(byHandPlaythroughsOf(level), player, level, step); }

}  // namespace cookplay
