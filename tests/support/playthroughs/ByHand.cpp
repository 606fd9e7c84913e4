#include "support/playthroughs/ByHand.h"

namespace cookplay {

void followHandToTheEnd(Player& player) {
  player.keepTrying("the hand to lead to the end", Player::isStepDone, [&] { player.followHand(); });
}

}  // namespace cookplay
