/*
 * Runs a repeating cycle with a gesture set of its own. Picking a bottle fills the one shared
 * shaker with its salt, and bringing the shaker's sprite over the middle of the fries makes it
 * shake. The bottle then flies home and both are offered again.
 */
#include "activities/fries/SaltBottles.h"

namespace cookplay::fries {

SaltBottles::SaltBottles(Step& step, const Sprite& friesServing)
    : step(step),
      friesServing(friesServing),
      shaker(step, design(410, 280), design(384, 340), 120),
      saltBottles{makeBottle(1, design(290, 285), 1.7s), makeBottle(2, design(285, 190), 1.9s)} {
  offerBoth();
}

void SaltBottles::putAway() {
  arePutAway = true;
  gestures.touchEnded();
}

// Kinds count from 1 but the array from 0, so kind 2 shakes saltBottles[1]. The shaker must be
// built before the bottles, since its sprite is read here.
DragTool SaltBottles::makeBottle(int saltKind, Point place, Seconds entryDelay) {
  Sprite* const bottle =
      step.addProp(numbered("frenchfry_btl_Salt_%d.png", saltKind), {.at = place, .z = 5, .scale = 0});
  bottle->run(wait(entryDelay), growIn(0.2s));
  return {
      step,
      {.sprite = bottle,
       .standIn = shaker.sprite(),
       .grip = design(0, 70),
       .pickGrip = design(0, 60),
       .onPick = [this, saltKind] { shaker.fillWith(saltKind); },
       .hits = [this](Point) { return shaker.sprite()->box().intersects(spotOn(friesServing, designSize(30, 30))); },
       .onHit = [this, saltKind] { shake(saltBottles[saltKind - 1]); }}};
}

void SaltBottles::offerBoth() { gestures.offer({&saltBottles.front(), &saltBottles.back()}); }

void SaltBottles::shake(DragTool& bottle) {
  bottle.run(shaker.shake(), bottle.flyHome(0.4s), [this] { offerBoth(); });
}

}  // namespace cookplay::fries
