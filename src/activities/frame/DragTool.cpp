/*
 * Drives two nodes that may be the same: resting() waits at home, moving() follows the finger. A
 * hit hands control to onHit, and nothing here then brings the tool back, so that work must
 * include flyHome() if the tool is to be at rest again.
 */
#include "activities/frame/DragTool.h"

namespace cookplay {

DragTool::DragTool(Step& step, Setup setup) : Gesture(step), setup(std::move(setup)) {}

void DragTool::invite(Seconds hintDelay) {
  step.offer(*this);
  showHint(hintDelay);
}

void DragTool::bringIn(const HandOver& handOver) {
  step.holdInput(handOver.gate);
  resting().run(slideIn(handOver.slide));
  invite(handOver.hintDelay);
}

void DragTool::showHint(Seconds delay) {
  if (setup.hintTarget) step.hint(delay, hintPointOf(*setup.sprite), *setup.hintTarget);
}

bool DragTool::isPickedBy(Point) const { return step.isTouched(*setup.sprite) && (!setup.canPick || setup.canPick()); }

void DragTool::picked(Point touch) {
  homePosition = resting().position();
  if (setup.standIn) setup.sprite->setVisible(false);
  if (!setup.heldPicture.empty()) {
    // Saved before it is overwritten, for comeToRest() to put back.
    restingPicture = carried().pictureName();
    carried().setPicture(setup.heldPicture);
  }
  moving().setPosition(touch + setup.pickGrip.value_or(setup.grip));
  if (setup.onPick) setup.onPick();
}

void DragTool::dragged(Point touch) {
  moving().setPosition(touch + setup.grip);
  if (!setup.hits(touch)) return;
  // Set before onHit(), which may offer this tool again; set afterwards, it would undo that.
  toolState = ToolState::Busy;
  setup.onHit();
}

void DragTool::released() {
  if (setup.onRelease) setup.onRelease();
  run(flyHome(), [this] {
    toolState = ToolState::Idle;
    showHint(0s);
    if (setup.onReturn) setup.onReturn();
  });
}

Action DragTool::flyHome(std::optional<Seconds> duration) {
  const Seconds returnTime = setup.returnTime.value_or(step.dish().returnTime);
  // homePosition is read as the action is built, so call this only after a pick.
  return sequence(moveTo(duration.value_or(returnTime), homePosition), [this] { comeToRest(); });
}

Action DragTool::followAgain() {
  return [this] { toolState = ToolState::Dragging; };
}

void DragTool::comeToRest() {
  if (!setup.heldPicture.empty()) carried().setPicture(restingPicture);
  if (setup.standIn) {
    setup.standIn->setPosition(ParkedPosition);
    setup.sprite->setVisible(true);
  }
}

Action DragTool::leave(Seconds duration) {
  // The slide belongs to the resting node, though this timeline runs on the moving one; the wait
  // keeps the two in step.
  return sequence([this, duration] { resting().run(slideOut(duration)); }, wait(duration));
}

}  // namespace cookplay
