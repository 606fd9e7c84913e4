/*
 * Asks the host for the slot of each dish in turn, notes every answer in the shared state, and
 * moves the dish if that slot exists. `finishSetUp` comes after the last move.
 */
#include "screens/NewLevelSelection.h"

#include <sstream>

#include "bridge/AdSponsor.h"
#include "engine/Engine.h"
#include "state/Levels.h"
#include "state/Sounds.h"

namespace cookplay {
namespace {

// 0 for an answer that does not begin with a number that fits.
int slotFromHost(int level) {
  int slot = 0;
  return std::istringstream(AdSponsor::Show_Level_No(level - 1)) >> slot ? slot : 0;
}

}  // namespace

NewLevelSelection::NewLevelSelection() {
  engine().platform().analytics.SetCurrentScreen("LevelScreen", "LevelScreen");
  resetActivityProgress();
  for (int level = 1; level <= MaxLevel; ++level) {
    const int slot = slotFromHost(level);
    state().Show_Lvl_Thumb[level] = slot;
    // An unreadable answer arrives here as 0, so that dish is not moved.
    if (1 <= slot && slot <= MaxLevel) moveToSlot(level, slot);
  }
  finishSetUp();
}

void NewLevelSelection::levelChosen() { play("BonusItemShow.mp3"); }

}  // namespace cookplay
