// The level grid that one launch route opens in place of the menu. The dishes stand in reading order, least played
// first. Despite its name, no level is ever locked.
#pragma once

#include "screens/RankedLevelGrid.h"
#include "state/Levels.h"

namespace cookplay {

class UnLockNewLevelScreen final : public RankedLevelGrid {
 public:
  UnLockNewLevelScreen() : RankedLevelGrid({1, 2, 3, 4, 5, 6, 7}) { resetActivityProgress(); }
};

}  // namespace cookplay
