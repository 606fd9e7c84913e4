/*
 * Carries flour to the bowl and plays the pouring as one sequence: tip over, pour for `pourTime`,
 * tip back, fly home, leave, call `onGone`. `onPour` is called unchecked as the flour starts to
 * fall, so it must be set. `setup` is declared before the sprites because their initialisers read
 * it.
 */
#include "activities/common/FlourTool.h"

namespace cookplay {
namespace {

constexpr Point grip{-10, 120};

}  // namespace

FlourTool::FlourTool(Step& step, MixingBowl& bowl, Setup toolSetup)
    : step(step),
      bowl(bowl),
      setup(std::move(toolSetup)),
      flourTool(step.addProp(setup.restingPicture, {.at = offRight(setup.place), .z = 5})),
      flourPour(step.addProp(setup.carriedPicture, {.at = ParkedPosition, .z = 5})),
      flourEmitter(step.addEmitter("pourSuger.plist", {.at = setup.spout, .z = 5})),
      dragTool(step, {.sprite = flourTool,
                      .standIn = flourPour,
                      .grip = grip,
                      .hintTarget = bowl.hintTarget(),
                      .hits = [this](Point touch) { return isOverBowl(touch); },
                      .onHit = [this] { pour(); }}) {}

bool FlourTool::isOverBowl(Point touch) const {
  return step.touchProbe(touch + setup.probeOffset).intersects(bowl.sprite().box());
}

void FlourTool::pour() {
  const Tilt tilt{.upright = design(613, 410) + grip, .tipped = design(625, 465) + grip};
  dragTool.run(
      tipOver(tilt),
      [this] { startPouring(); },
      wait(pourTime),
      [this] { stopPouring(); },
      tipBack(tilt),
      dragTool.flyHome(),
      dragTool.leave(),
      setup.onGone);
}

void FlourTool::startPouring() {
  // Two sounds 1.04 s apart fill the 2.08 s of pouring, and input stays held for as long.
  step.holdInputDuring(repeat(2, sound("add_powder.mp3"), wait(pourTime / 2)));
  flourEmitter->restart();
  setup.onPour();
}

void FlourTool::stopPouring() {
  flourEmitter->cutOff();
  bowl.celebrate();
}

}  // namespace cookplay
