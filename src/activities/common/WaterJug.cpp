/*
 * Carries out a whole pour from a single hit: the drag tool reports the hit, and one timeline tips
 * the jug, runs the water for `pourTime`, sends the jug away and ends with the owner's `onGone`.
 * What happens in the vessel is left to the setup's closures.
 */
#include "activities/common/WaterJug.h"

namespace cookplay {
namespace {

Action tiltFrames(int first, int last) { return animate(0.25s, frames("water_movejug_ani_%d.png", first, last)); }

}  // namespace

// The parameter is moved into `setup` first, and the members after it read the stored copy, so
// `setup` must stay declared before them.
WaterJug::WaterJug(Step& step, Setup jugSetup)
    : setup(std::move(jugSetup)),
      waterJug(step.addProp("water_Thumb_Jug.png", {.at = offRight(setup.place), .z = 5})),
      waterEmitter(step.addEmitter("waterJug.plist", {.at = setup.spout, .z = 5})),
      dragTool(step, {.sprite = waterJug,
                      .heldPicture = "water_movejug_ani_1.png",
                      .grip = setup.grip,
                      .pickGrip = design(-110, 0),
                      .hintTarget = setup.hintTarget,
                      .hits = setup.hits,
                      .onHit = [this] { pour(); }}) {}

void WaterJug::pour() {
  dragTool.run(
      tipOver(setup.tilt, tiltFrames(2, 3)),
      [this] { startPouring(); },
      wait(pourTime),
      [this] { stopPouring(); },
      leave(),
      setup.onGone);
}

void WaterJug::startPouring() {
  play("liquid_3sec.mp3");
  waterEmitter->restart();
  setup.onPour();
}

void WaterJug::stopPouring() {
  waterEmitter->cutOff();
  setup.onPoured();
}

// Called while `pour` builds its timeline, so the level for sliding off is the jug's position at
// the hit, before it tips.
Action WaterJug::leave() {
  Action slideOff = setup.exit == Exit::ByWayOfHome ? dragTool.leave() : slideTo(0.8s, offRight(waterJug->position()));
  if (setup.exit == Exit::StillTilted) return slideOff;
  const Tilt wayBack{.upright = setup.swingBack.value_or(setup.tilt.upright)};
  return sequence(tipBack(wayBack, tiltFrames(3, 2)), dragTool.flyHome(setup.homewardTime), std::move(slideOff));
}

}  // namespace cookplay
