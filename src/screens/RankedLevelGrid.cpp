/*
 * Pairs two lists by rank: the dish at index 0 of the play-count order goes to the first slot
 * given, the next to the second. With slots 1, 3, 5, the second least played dish lands in slot 3.
 */
#include "screens/RankedLevelGrid.h"

#include "bridge/AdSponsor.h"
#include "state/Layout.h"
#include "state/Levels.h"

namespace cookplay {

RankedLevelGrid::RankedLevelGrid(const std::array<int, MaxLevel>& rankedSlots) {
  const LevelOrder order = orderLevelsByPlayCount();
  for (int rank = 0; rank < MaxLevel; ++rank) moveToSlot(order[rank], rankedSlots[rank]);
  shareButton = addSideButton("whatsapp-logo.png", {.at = design(61, 74) + Point{0, 220}, .scale = layoutScale()});
  finishSetUp();
}

void RankedLevelGrid::pressOwnButtonAt(Point world) {
  if (!presses(*shareButton, world)) return;
  AdSponsor::setFirebaseEvent("WhatsappClick");
  AdSponsor::shareGame();
}

}  // namespace cookplay
