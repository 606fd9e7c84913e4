/*
 * Loops a hand picture between two points, fading it in at the start and out at the target, so
 * that it travels back unseen; one round takes 2.6 s.
 */
#include "activities/frame/HintHand.h"

#include "engine/Tweens.h"
#include "state/Layout.h"

namespace cookplay {

HintHand::HintHand() : Sprite(handPicture) {
  setScale(designScale(1, 1));
  setOpacity(transparent);
}

void HintHand::HandIndication_Action(Seconds delay, Point start, Point target) {
  HandIndication_StopAction();
  setPosition(start);
  run(wait(delay), forever(fadeIn(0.5s), moveTo(0.7s, target), fadeOut(0.5s), moveTo(0.7s, start), wait(0.2s)));
}

void HintHand::HandIndication_StopAction() {
  stopAllActions();
  setOpacity(transparent);
  setPosition(ParkedPosition);
}

}  // namespace cookplay
