/*
 * Slides a clock in, turns its hand through a full circle by a repeating timer, then sends it off
 * and tells its owner. The shared popup flag is set at the start and cleared after the last tick,
 * so a turn has to run to its end. Counter and hand go back to zero for another start.
 */
#include "activities/rice/CookingClock.h"

#include "state/SharedState.h"

namespace cookplay::rice {
namespace {

constexpr Point waitingPlace{1173, -77};
constexpr Point shownPlace{273, -77};
constexpr Seconds tickTime = 0.02s;
// At a degree per tick of 0.02 s, the turn takes about 360 * 0.02 = 7.2 s.
constexpr int fullTurn = 360;

}  // namespace

CookingClock::CookingClock(Step& step, Closure onTimeUp)
    : onTimeUp(std::move(onTimeUp)), clockLayer(step.view().add<Layer>({.at = waitingPlace, .z = 100, .scale = 0.5})) {
  clockLayer->add<Sprite>({.at = design(384, 512), .scale = layoutScale()}, "CommonClock.png");
  clockLayer->add<Sprite>({.at = design(384, 410), .scale = layoutScale()}, "CommonClockHour.png");
  clockHand = clockLayer->add<Sprite>({.at = design(384, 450), .scale = layoutScale(), .anchor = Point{0.6, 0.05}},
                                      "CommonClockMinut.png");
}

void CookingClock::TimerActionStart() {
  state().isPlayAreaPopupOpen = true;
  clockLayer->run(moveTo(0.8s, shownPlace), [this] {
    playLooped("Time clock.mp3");
    ticking = clockLayer->schedule(tickTime, [this] { UpdateClockTime(); });
  });
}

void CookingClock::UpdateClockTime() {
  if (clockTicks < fullTurn) {
    clockHand->setRotation(++clockTicks);
    return;
  }
  stopAllEffects();
  clockLayer->stop(ticking);
  clockTicks = 0;
  clockHand->setRotation(0);
  state().isPlayAreaPopupOpen = false;
  clockLayer->run(moveTo(0.5s, waitingPlace));
  onTimeUp();
}

}  // namespace cookplay::rice
