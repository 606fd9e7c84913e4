// The slotted spoon that stands in the pan while the momos cook. It is only a toy, and so no gesture: playing with it
// neither stops the hint nor keeps the stove from being switched off. It must not outlive its step.
#pragma once

#include "activities/frame/Step.h"

namespace cookplay::momos {

class PanTool {
 public:
  explicit PanTool(Step& step);

  void putIn();
  void takeOut();

  // In the view's space.
  void touchBegan(Point touch);
  void touchMoved(Point touch);
  void touchEnded();

 private:
  void followWithin(const Rect& reach, Point touch);

  Step& step;
  Point homePosition = design(418, 520);
  Sprite* panTool;  // It runs an action only while it flies home.
  bool isHeld = false;
};

}  // namespace cookplay::momos
