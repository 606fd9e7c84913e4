#include "activities/momos/PanTool.h"

namespace cookplay::momos {

PanTool::PanTool(Step& step)
    : step(step), panTool(step.addProp("momos_frypenTool.png", {.at = homePosition, .z = 1, .visible = false})) {}

void PanTool::putIn() { panTool->setVisible(true); }

void PanTool::takeOut() {
  panTool->stopAllActions();
  panTool->setVisible(false);
}

void PanTool::touchBegan(Point touch) {
  if (!panTool->isVisible() || panTool->isRunning() || !step.isTouched(*panTool)) return;
  isHeld = true;
  play(sfx::pick);
  followWithin(Rect::between(design(385, 605), design(505, 635)), touch);
}

void PanTool::touchMoved(Point touch) {
  if (isHeld) followWithin(Rect::between(design(350, 600), design(550, 700)), touch);
}

void PanTool::touchEnded() {
  if (isHeld) panTool->run(moveTo(step.dish().returnTime, homePosition));
  isHeld = false;
}

// The finger holds the end of the handle, so its reach lies above the pan and to its right.
void PanTool::followWithin(const Rect& reach, Point touch) {
  if (reach.contains(touch)) panTool->setPosition(touch - design(80, 120));
}

}  // namespace cookplay::momos
