/*
 * Moves a progress bar into view and out again, and fills it. The two run on separate sprites, so
 * the caller has to match their times.
 */
#include "activities/common/TimerBar.h"

namespace cookplay {

TimerBar::TimerBar(Step& step)
    : timerFrame(step.addProp("p1_coin_prog.png", {.at = design(510, 720) + Point{100, 0} + screenHeight, .z = 2})),
      timerBar(timerFrame->add<ProgressBar>({.at = timerFrame->size().centre()}, "p1_coin_prog_fill.png")) {}

void TimerBar::visit(Seconds delay, Seconds stay) {
  const Point above = timerFrame->position();
  timerFrame->run(wait(delay),
                  slideTo(travelTime, above - screenHeight),
                  wait(stay),
                  slideTo(travelTime, above + screenHeight));
}

void TimerBar::fill(Seconds delay, Seconds duration, Closure onFull) {
  // `onFull` is the last step of the bar's own timeline, so it waits for both the delay and the
  // filling.
  timerBar->run(wait(delay), progressFromTo(duration, 0, ProgressBar::full), std::move(onFull));
}

}  // namespace cookplay
