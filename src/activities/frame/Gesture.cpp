/*
 * Routes one touch at a time to one gesture: the first on offer that accepts it stays in hand, and
 * nothing else can be picked until that one is Idle again or a new offer lets go of it.
 */
#include "activities/frame/Gesture.h"

#include "activities/frame/Step.h"

namespace cookplay {

void GestureSet::offer(std::vector<Gesture*> gestures) {
  offered = std::move(gestures);
  inHand = nullptr;
}

bool GestureSet::touchBegan(Point touch) {
  if (inHand && inHand->toolState != Gesture::ToolState::Idle) return false;
  for (Gesture* gesture : offered) {
    if (!gesture->isPickedBy(touch)) continue;
    inHand = gesture;
    if (!gesture->pickSound().empty()) play(gesture->pickSound());
    gesture->step.stopHint();
    // Set before picked(), which may overrule it, as a tap does with Busy.
    gesture->toolState = Gesture::ToolState::Dragging;
    gesture->picked(touch);
    return true;
  }
  return false;
}

void GestureSet::touchMoved(Point touch) {
  if (isDragging()) inHand->dragged(touch);
}

void GestureSet::touchEnded() {
  if (!isDragging()) return;
  inHand->toolState = Gesture::ToolState::Busy;
  inHand->released();
}

}  // namespace cookplay
