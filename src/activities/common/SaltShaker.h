// A salt bottle in the hand: the parked stand-in of a bottle at rest, and its shaking. It must not outlive its step.
#pragma once

#include "activities/frame/Step.h"

namespace cookplay {

class SaltShaker {
 public:
  // It comes to `upright`, and is shaken at `tipped`, turned clockwise by `angle`.
  SaltShaker(Step& step, Point upright, Point tipped, double angle);

  Sprite* sprite() const { return heldSalt; }

  // Kinds count from 1: white salt, which it starts with, then red.
  void fillWith(int saltKind);

  // A beat for the sprite: it tips over, sprinkles, and rights itself. The two actions run as the salt starts to fall
  // and as it stops.
  Action shake(Action onSaltFalls = sequence(), Action onSaltStops = sequence());

 private:
  Tilt tilt;
  Sprite* heldSalt;
  Emitter* saltEmitter;
};

}  // namespace cookplay
