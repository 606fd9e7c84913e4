// The level grid behind the panel's play-area button. Its scene is pushed over the activity, which keeps its step
// unless another dish is chosen.
#pragma once

#include "screens/RankedLevelGrid.h"

namespace cookplay {

class PlayArea_NewScreen final : public RankedLevelGrid {
 public:
  PlayArea_NewScreen();

 private:
  void pressOwnButtonAt(Point world) override;
  void levelChosen() override;

  Sprite* closeButton;
};

}  // namespace cookplay
