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

void solve(Player& player, int level, int step) {
  const std::vector<Playthrough> steps = playthroughsOf(level);
  if (step < 0 || step >= std::ssize(steps)) {
    throw PlayFailure("level " + std::to_string(level) + " has no step " + std::to_string(step));
  }
  steps[step](player);
  player.waitUntilStepDone();
}

}  // namespace cookplay
