// The bar at the top of the screen that shows how long the food has yet to cook. It waits above the screen, empty, and
// must not outlive its step.
#pragma once

#include "activities/frame/Step.h"
#include "engine/ProgressBar.h"

namespace cookplay {

class TimerBar {
 public:
  static constexpr Seconds travelTime = 0.8s;  // Down into the screen, and up out of it.

  explicit TimerBar(Step& step);

  // After the delay it comes down, stays for a while, and leaves upwards.
  void visit(Seconds delay, Seconds stay);
  // After the delay it fills from left to right.
  void fill(
      Seconds delay, Seconds duration, Closure onFull = [] {});

 private:
  Sprite* timerFrame;
  ProgressBar* timerBar;
};

}  // namespace cookplay
