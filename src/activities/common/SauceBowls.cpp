/*
 * Places three bowls of sauce, each with its own timeline of popping up and throbbing, and finds
 * which of them a probe touches.
 */
#include "activities/common/SauceBowls.h"

namespace cookplay {
namespace {

Sprite* addBowl(Step& step, int sauce, Point place) {
  Sprite* const bowl = step.addProp(numbered("momos_Sauce_%d.png", sauce), {.at = place, .scale = 0});
  // The sauce's number staggers the bowls: number 2 pops up after 1.6 s, then waits 0.4 s before
  // each of its ten swells.
  bowl->run(wait(1s + 0.3s * sauce),
            growIn(),
            wait(1.5s),
            repeat(10, wait(0.2s * sauce), swell(0.2s, layoutScale(), 1.1), wait(1.4s)));
  return bowl;
}

}  // namespace

std::string sauceCoat(int sauce) { return numbered("momos_sticksauceuse_%d.png", sauce); }

SauceBowls::SauceBowls(Step& step)
    : bowls{
          addBowl(step, 1, design(600, 240)), addBowl(step, 2, design(728, 240)), addBowl(step, 3, design(675, 155))} {}

int SauceBowls::sauceAt(const Rect& probe, int leftOut) const {
  // Sauces count from 1 but the array from 0. If the probe reaches two bowls, the lower number
  // wins; passing `noSauce` as `leftOut` excludes none.
  for (int sauce = 1; sauce <= std::ssize(bowls); ++sauce) {
    if (sauce != leftOut && probe.intersects(spotOn(*bowls.at(sauce - 1), designSize(30, 30)))) return sauce;
  }
  return noSauce;
}

}  // namespace cookplay
