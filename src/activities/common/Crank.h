// A machine's handle, which turns with the finger while the machine whirrs. Every move counts as cranking, whatever its
// direction or length. Until the first grip the handle pulses inside a turning ring. It must not outlive its step.
#pragma once

#include <functional>

#include "activities/frame/Cooldown.h"

namespace cookplay {

class Crank final : public Gesture {
 public:
  struct Setup {
    Sprite* machineHandle = nullptr;  // Anchored on its axle.
    const Node* crankGrip = nullptr;  // What must be touched, if not the whole handle.
    Point glowPlace = {};
    Seconds glowDelay = {};
    std::function<void(int crankMoveCount)> onTurn = {};  // The count runs on from one grip to the next.
    Closure onRelease = {};
  };

  Crank(Step& step, Setup setup);

  // The handle turns no more, but the machine whirrs on until it is let go or finished.
  void lock() { isLocked = true; }
  // Silences the machine, and ends the cranking for good.
  void finish();

 private:
  bool isPickedBy(Point touch) const override;
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  double crankAngle() const;

  Setup setup;
  Sprite* handleGlow;
  Cooldown mixerSound;
  EffectId mixerEffectId = EffectId::None;
  double crankPrevAngle = 0;
  int crankMoveCount = 0;
  bool isLocked = false;
};

// The dough's hop into a machine: an arc to `target` that rises by `rebound`, and a drop from there.
Action hopInto(Point target, double rebound);

}  // namespace cookplay
