/*
 * Starts and stops the timer, oil effects, sizzling and bobbing of a deep-frying scene.
 */
#include "activities/common/TimedFrying.h"

namespace cookplay {

void TimedFrying::start(std::span<Sprite* const> pieces, Closure turnGolden) {
  timer.visit(0s, 14.3s);
  // The bar fills from 0.8 s to 15.05 s, and leaves at 0.8 + 14.3 = 15.1 s, just after it is full.
  timer.fill(TimerBar::travelTime, duration - TimerBar::travelTime);
  pan.fryOilEmitter->restart();
  pan.smokeEmitter->restart();
  fryingEffectId = playLooped(sfx::frying);
  for (Sprite* piece : pieces) piece->run(forever(moveBy(1s, {-10, 0}), moveBy(1s, {10, 0})));
  pan.kadaiOil->scheduleOnce(8s, std::move(turnGolden));
}

void TimedFrying::stop() {
  stopEffect(fryingEffectId);
  pan.fryOilEmitter->stop();
  pan.smokeEmitter->stop();
}

}  // namespace cookplay
