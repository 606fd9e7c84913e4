// A level grid that gives the best slots to the least played dishes, and has a share button.
#pragma once

#include <array>

#include "screens/LevelGrid.h"

namespace cookplay {

class RankedLevelGrid : public LevelGrid {
 protected:
  // The slots from the best to the worst.
  explicit RankedLevelGrid(const std::array<int, MaxLevel>& rankedSlots);

  void pressOwnButtonAt(Point world) override;

 private:
  Sprite* shareButton;
};

}  // namespace cookplay
