// How each step of each dish is played, from the moment it opens. The tests, the driver, the screenshots and the
// benchmark all play by these. Each dish's are in playthroughs/.
#pragma once

#include <vector>

#include "support/Player.h"

namespace cookplay {

using Playthrough = void (*)(Player&);

// One for each step, in order; none for a number that is no level.
std::vector<Playthrough> playthroughsOf(int level);
// The same, played by the hint hand alone.
std::vector<Playthrough> byHandPlaythroughsOf(int level);

struct StepOfDish {
  int level;  // From 1.
  int step;   // From 0.

  bool operator==(const StepOfDish&) const = default;
};

// In the order of play.
std::vector<StepOfDish> allSteps();

// Plays a step that has just opened, until its next-step or next-level button is ready.
void solve(Player& player, int level, int step);
void solveByHand(Player& player, int level, int step);

std::vector<Playthrough> noodlesPlaythroughs();
std::vector<Playthrough> friesPlaythroughs();
std::vector<Playthrough> momosPlaythroughs();
std::vector<Playthrough> soupPlaythroughs();
std::vector<Playthrough> springRollPlaythroughs();
std::vector<Playthrough> ricePlaythroughs();
std::vector<Playthrough> fortunePlaythroughs();

std::vector<Playthrough> noodlesByHand();
std::vector<Playthrough> friesByHand();
std::vector<Playthrough> momosByHand();
std::vector<Playthrough> soupByHand();
std::vector<Playthrough> springRollByHand();
std::vector<Playthrough> riceByHand();
std::vector<Playthrough> fortuneByHand();

}  // namespace cookplay
