/*
 * Turns level numbers into steps, scenes and play counts. The store holds the lasting counts and
 * `LevelValue` a copy of them, which the ordering reads; so `loadPlayCounts` has to run before an
 * order means anything.
 */
#include "state/Levels.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/Engine.h"
#include "state/Routes.h"
#include "state/StoredKeys.h"

namespace cookplay {
namespace {

// In the order of the level numbers: level n is at index n - 1. A wrong order would move another
// dish's step.
constexpr std::array<int SharedState::*, MaxLevel> steps{&SharedState::NoddlesPart,
                                                         &SharedState::FrenchFriesPart,
                                                         &SharedState::MommosPart,
                                                         &SharedState::SoupPart,
                                                         &SharedState::SpringRollPart,
                                                         &SharedState::RicePart,
                                                         &SharedState::fortune_part};

bool isLevel(int number) { return 1 <= number && number <= MaxLevel; }

int storedPlayCount(int level) { return engine().store().get<int>(numbered(keys::LevelPlay, level)); }

}  // namespace

int* stepOf(int level) { return isLevel(level) ? &(state().*steps[level - 1]) : nullptr; }

void openActivityScene() {
  if (auto dish = routes().dish(state().WhichLevel)) engine().scenes().replaceAll(std::move(dish));
}

void resetActivityProgress() {
  for (const auto step : steps) state().*step = 0;
  state().WhichSauce = 0;
  state().WhichItemSelect = CookingLiquid::None;
}

void loadPlayCounts() {
  // Index 0 is left alone, as levels count from 1.
  for (int level = 1; level <= MaxLevel; ++level) state().LevelValue[level] = storedPlayCount(level);
}

void recordLevelPlay(int level) {
  if (!isLevel(level)) return;
  // Capped before the addition, so that a count already at the largest int stays there instead of
  // overflowing.
  const int plays = std::min(storedPlayCount(level), std::numeric_limits<int>::max() - 1) + 1;
  engine().store().set(numbered(keys::LevelPlay, level), plays);
  state().LevelValue[level] = plays;
}

LevelOrder orderLevelsByPlayCount() {
  LevelOrder order;
  std::iota(order.begin(), order.end(), 1);
  // Stability settles the ties: with counts 2, 0, 1, 0, 0, 0, 0 the order is 2, 4, 5, 6, 7, 3, 1.
  std::ranges::stable_sort(order, {}, [](int level) { return state().LevelValue[level]; });
  return order;
}

}  // namespace cookplay
