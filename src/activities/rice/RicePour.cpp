/*
 * Builds the tipping of the bowl as one action and, from within it, sets off the rice, the grains
 * and the sound. These run beside the bowl's action for pourTime, after which the owner is told
 * and the bowl tips back.
 */
#include "activities/rice/RicePour.h"

namespace cookplay::rice {
namespace {

constexpr Seconds pourTime = 2.08s;

}  // namespace

RicePour::RicePour(Step& step, Setup pourSetup)
    : step(step),
      setup(std::move(pourSetup)),
      riceSparkle(step.addEmitter("vanillaParticle_Rice.plist", {.at = setup.spout, .z = 5})) {}

Action RicePour::tipAndPour() {
  return sequence(
      tipOver(setup.tilt),
      [this] { start(); },
      wait(pourTime),
      [this] { stop(); },
      tipBack(setup.tilt));
}

void RicePour::start() {
  riceSparkle->restart();
  // Two sounds of 1.04 s each fill the 2.08 s of pouring.
  step.holdInputDuring(repeat(2, sound("add_powder.mp3"), wait(pourTime / 2)));
  setup.inVessel->run(scaleTo(pourTime, 1));
  setup.inBowl->run(together(scaleTo(pourTime, 0), moveBy(pourTime, {-150, 0})));
}

void RicePour::stop() {
  riceSparkle->cutOff();
  setup.onPoured();
}

}  // namespace cookplay::rice
