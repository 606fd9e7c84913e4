// The rules of the level flow: which dish a level opens, how its progress is cleared, and how its plays are counted.
#pragma once

#include <array>

#include "state/SharedState.h"

namespace cookplay {

// Each of the level numbers once.
using LevelOrder = std::array<int, MaxLevel>;

// The step that a level's dish is at, in the shared state. Null for a number that is no level.
int* stepOf(int level);

// Makes the dish of `WhichLevel` the only scene. For a number that is no level, the running screen stays.
void openActivityScene();

// Any dish that is opened afterwards starts at its first step, with nothing chosen.
void resetActivityProgress();

// From the store into `LevelValue`.
void loadPlayCounts();

// Counts one more play, in the store and in `LevelValue`. It does not flush the store, and ignores a number that is no
// level.
void recordLevelPlay(int level);

// Least played first, by `LevelValue`; ties go to the lower level.
LevelOrder orderLevelsByPlayCount();

}  // namespace cookplay
