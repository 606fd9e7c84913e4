/*
 * Turns the finger's way around an axle into rotation of the handle and a running count of moves.
 * A grip stores the starting angle, a drag adds the change since the last one unless the crank is
 * locked, and a release silences the machine. `onTurn` is called unchecked and must be set, while
 * `onRelease` may be empty.
 */
#include "activities/common/Crank.h"

#include <cmath>

namespace cookplay {

Crank::Crank(Step& step, Setup crankSetup)
    : Gesture(step),
      setup(std::move(crankSetup)),
      handleGlow(step.addProp("noddles_Machine_Round_Effect.png", {.at = setup.glowPlace, .z = 5, .visible = false})),
      mixerSound(step, 6.69s) {
  setup.machineHandle->run(wait(setup.glowDelay), pulse(1.05));
  handleGlow->run(wait(setup.glowDelay), show(), forever(rotateBy(5s, 360)));
}

void Crank::finish() {
  step.offer();
  stopEffect(mixerEffectId);
}

bool Crank::isPickedBy(Point) const {
  return step.isTouched(setup.crankGrip ? *setup.crankGrip : *setup.machineHandle);
}

void Crank::picked(Point) {
  setup.machineHandle->stopAllActions();
  setup.machineHandle->run(scaleTo(0.2s, layoutScale()));
  handleGlow->stopAllActions();
  handleGlow->setVisible(false);
  // Starting from the present angle keeps the handle from jumping to the finger at the first drag.
  crankPrevAngle = crankAngle();
}

void Crank::dragged(Point) {
  if (isLocked) return;
  const double angle = crankAngle();
  // Straight above the axle the angle leaps from 179 to -179; the rotation then changes by -358,
  // which looks the same as the 2 degrees really turned.
  setup.machineHandle->setRotation(setup.machineHandle->rotation() + angle - crankPrevAngle);
  crankPrevAngle = angle;
  if (mixerSound.tryStart()) mixerEffectId = play("mixer.mp3");
  setup.onTurn(++crankMoveCount);
}

void Crank::released() {
  mixerSound.reset();
  stopEffect(mixerEffectId);
  toolState = ToolState::Idle;
  if (setup.onRelease) setup.onRelease();
}

// Clockwise degrees from straight below the axle.
double Crank::crankAngle() const {
  constexpr double degreesPerRadian = 57.29578;
  const Point toAxle = setup.machineHandle->position() - step.worldTouch();
  return std::atan2(toAxle.x, toAxle.y) * degreesPerRadian;
}

Action hopInto(Point target, double rebound) {
  // The rise and the drop cancel out: with a rebound of 40 the dough is 40 above `target` after
  // 0.5 s and on it after 0.7 s.
  return sequence(together(moveTo(0.5s, target), jumpBy(0.5s, {0, rebound}, layoutY(70)), sound("jumping.mp3")),
                  jumpBy(0.2s, {0, -rebound}, layoutY(30)),
                  sound(sfx::put));
}

}  // namespace cookplay
