/*
 * Builds the shared actions from the engine's basic ones, so that a prop's position alone tells
 * where it belongs: off screen means one screen width away from its place.
 */
#include "activities/frame/Motions.h"

#include "engine/Node.h"
#include "state/Layout.h"
#include "state/Sounds.h"

namespace cookplay {

Point placeOf(const Node& prop) {
  const Point position = prop.position();
  // A prop at x -200 belongs at 824, and one at 1300 belongs at 276. An x of exactly 1024 already
  // counts as off screen.
  if (position.x < 0) return position + screenWidth;
  if (position.x >= screenWidth.x) return position - screenWidth;
  return position;
}

Action slideIn(Seconds duration) { return together(sound(sfx::slide), glideIn(duration)); }

Action glideIn(Seconds duration) {
  // The target is worked out from the prop that runs the action, so the caller need not name it.
  return deferred([duration](const Node& prop) { return moveTo(duration, placeOf(prop)); });
}

Action slideOut(Seconds duration) { return together(sound(sfx::slide), glideOut(duration)); }

Action glideOut(Seconds duration) { return moveBy(duration, screenWidth); }

Action slideTo(Seconds duration, Point target) { return together(sound(sfx::slide), moveTo(duration, target)); }

Action growIn(Seconds duration) { return together(sound(sfx::slide), scaleTo(duration, layoutScale(), Ease::BackOut)); }

Action park() { return placeAt(ParkedPosition); }

Action pulse(double factor) { return forever(swell(0.5s, layoutScale(), factor)); }

Action tipOver(const Tilt& tilt, Action meanwhile) {
  // The turn and `meanwhile` begin once the tool has reached `upright`.
  return sequence(moveTo(tilt.approachTime, tilt.upright),
                  together(rotateTo(tiltTime, tilt.angle), moveTo(tiltTime, tilt.tipped), std::move(meanwhile)));
}

Action tipBack(const Tilt& tilt, Action meanwhile) {
  return together(rotateTo(tiltTime, 0), moveTo(tiltTime, tilt.upright), std::move(meanwhile));
}

}  // namespace cookplay
