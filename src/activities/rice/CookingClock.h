// The clock that comes in while the rice cooks, turns its long hand once and leaves. It must not outlive its step.
#pragma once

#include "activities/frame/Step.h"

namespace cookplay::rice {

class CookingClock {
 public:
  // `onTimeUp` is called as the clock sets off again.
  CookingClock(Step& step, Closure onTimeUp);

  void TimerActionStart();

 private:
  void UpdateClockTime();

  Closure onTimeUp;
  Node* clockLayer;
  Sprite* clockHand = nullptr;
  RunId ticking = RunId::None;
  int clockTicks = 0;  // Each is a degree.
};

}  // namespace cookplay::rice
