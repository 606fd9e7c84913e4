// Deep frying against the timer: the oil bubbles, smokes and sizzles, and the pieces bob in it and turn golden. Nothing
// burns, however long it goes on. It must not outlive its step or the pan.
#pragma once

#include <span>

#include "activities/common/FryingPan.h"
#include "activities/common/TimerBar.h"

namespace cookplay {

class TimedFrying {
 public:
  // From the start until the timer is full.
  static constexpr Seconds duration = 15.05s;

  TimedFrying(Step& step, const FryingPan& pan) : pan(pan), timer(step) {}

  // `turnGolden` gives the pieces their fried look.
  void start(std::span<Sprite* const> pieces, Closure turnGolden);
  // Leaves other sounds playing.
  void stop();

 private:
  const FryingPan& pan;
  TimerBar timer;
  EffectId fryingEffectId{};
};

}  // namespace cookplay
