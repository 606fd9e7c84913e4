/*
 * Finds the functions that play a dish's steps in a table with a row for each level, then runs one
 * of them on a player. Both ways of playing share the lookup and the runner, and differ only in
 * the column they read.
 */
#include "support/Playthroughs.h"

#include <array>

namespace cookplay {

namespace {

using Playthroughs = std::vector<Playthrough> (*)();

// Each dish's two ways of being played, by level.
struct Dish {
  Playthroughs usual;  // By a child who knows where everything is.
  Playthroughs byHand;
};

// Rows stand in level order, since level 1 reads row 0. A missing row would still compile, but
// leave null pointers to be called.
constexpr std::array<Dish, MaxLevel> dishes{{
    {noodlesPlaythroughs, noodlesByHand},
    {friesPlaythroughs, friesByHand},
    {momosPlaythroughs, momosByHand},
    {soupPlaythroughs, soupByHand},
    {springRollPlaythroughs, springRollByHand},
    {ricePlaythroughs, riceByHand},
    {fortunePlaythroughs, fortuneByHand},
}};

std::vector<Playthrough> ofLevel(int level, Playthroughs Dish::*way) {
  if (level < 1 || level > std::ssize(dishes)) return {};
  return (dishes.at(level - 1).*way)();
}

}  // namespace

std::vector<Playthrough> playthroughsOf(int level) { return ofLevel(level, &Dish::usual); }

std::vector<Playthrough> byHandPlaythroughsOf(int level) { return ofLevel(level, &Dish::byHand); }

// Counts by the usual way alone, so a shorter by-hand list would make solveByHand throw for the
// steps it lacks.
std::vector<StepOfDish> allSteps() {
  std::vector<StepOfDish> steps;
  for (int level = 1; level <= MaxLevel; ++level) {
    for (int step = 0; step < std::ssize(playthroughsOf(level)); ++step) steps.push_back({level, step});
  }
  return steps;
}

namespace {

// A level out of range arrives as an empty list, so level 0 throws here whatever the step.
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
