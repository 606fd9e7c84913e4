// The main level grid, behind the menu's play button. The host decides in which slot each dish stands.
#pragma once

#include "screens/LevelGrid.h"

namespace cookplay {

class NewLevelSelection final : public LevelGrid {
 public:
  NewLevelSelection();

 private:
  void levelChosen() override;
};

}  // namespace cookplay
