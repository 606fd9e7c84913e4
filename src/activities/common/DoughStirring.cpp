/*
 * Turns moves within a box into progress: first `stirCounter` rises until the dough is opaque,
 * then a timer sets `stirDone`, and on release that flag decides between the ball of dough and the
 * spoon's return. Letting go too early loses the timer's progress but not the mixing. `bringIn`
 * has to come first, since it offers the gesture.
 */
#include "activities/common/DoughStirring.h"

namespace cookplay {
namespace {

constexpr int mixPerMove = 3;
constexpr Seconds holdTime = 3s;
constexpr Point handleEnd{110, 115};  // From the spoon's middle.

}  // namespace

DoughStirring::DoughStirring(Step& step, MixingBowl& bowl, Setup setup)
    : Gesture(step),
      bowl(bowl),
      setup(std::move(setup)),
      stirSpoon(step.addProp("spoon_sidetool.png", {.at = offRight(design(515, 450)), .z = 5})),
      homePosition(placeOf(*stirSpoon)),
      stirSound(step, 2.21s) {}

void DoughStirring::bringIn(const HandOver& handOver) {
  step.holdInput(handOver.gate);
  step.offer(*this);
  // `gripHint` works from the spoon's resting place, so it is right although the spoon is still
  // off screen.
  step.hintTap(handOver.hintDelay, gripHint());
  stirSpoon->run(slideIn(handOver.slide), setPicture("spoon_sidetool1.png"));
  bowl.showArrow(handOver.hintDelay);
}

// The hand taps the end of the handle, where the finger holds the spoon to stir.
Point DoughStirring::gripHint() const { return placeOf(*stirSpoon) + design(handleEnd + fingertipToHand); }

bool DoughStirring::isPickedBy(Point touch) const { return stirSpoon->box().contains(touch); }

void DoughStirring::picked(Point touch) {
  bowl.hideArrow();
  followWithinBowl(touch);
}

void DoughStirring::dragged(Point touch) {
  if (!followWithinBowl(touch)) return;
  if (stirSound.tryStart()) play("pour_dough.mp3");
  if (stirCounter < opaque) {
    mix();
    // With `WithTheLastMixingMove` the move that reaches opaque falls through to `knead`;
    // otherwise kneading waits for the next move.
    if (stirCounter < opaque || setup.kneading == Kneading::AfterTheLastMixingMove) return;
  }
  knead();
}

// The finger holds the end of the handle, so the box lies above the bowl and to its right.
bool DoughStirring::followWithinBowl(Point touch) {
  const Rect stirBox = Rect::between(design(490, 532), design(680, 600));
  if (!stirBox.contains(touch)) return false;
  // Touches from 490 to 680 across put the spoon's middle between 380 and 570.
  stirSpoon->setPosition(touch - design(handleEnd));
  return true;
}

void DoughStirring::mix() {
  stirCounter += mixPerMove;
  setup.doughLayer->setOpacity(stirCounter);
  for (Sprite* ingredient : setup.ingredients) ingredient->setOpacity(opaque - stirCounter);
}

void DoughStirring::knead() {
  if (setup.doughLayer->isRunning()) return;
  setup.doughLayer->run(animate(0.2s, frames("noddle_bowlPoweder%d.png", 1, 3)));
  // Later rounds of the animation leave a running timer alone, so the 3 s count from the first
  // one. They run on while the finger rests or strays outside the box.
  if (!stirSpoon->isRunning(hold)) hold = stirSpoon->scheduleOnce(holdTime, [this] { stirDone = true; });
}

void DoughStirring::released() {
  stirSound.reset();
  stirSpoon->stop(hold);
  // A round still running could make `knead` return early at the next grip, and would overlap the
  // shrinking in `finishDough`.
  setup.doughLayer->stopAllActions();
  if (stirDone) {
    finishDough();
  } else {
    putSpoonBack();
  }
}

void DoughStirring::finishDough() {
  bowl.celebrate();
  stirSpoon->setPosition(ParkedPosition);
  setup.doughBall->run(scaleTo(0.5s, 1));
  setup.doughLayer->run(scaleTo(0.5s, 0), wait(1s), [this] { step.finishStep(); });
}

void DoughStirring::putSpoonBack() {
  stopAllEffects();
  stirSpoon->run(moveTo(step.dish().returnTime, homePosition), [this] {
    toolState = ToolState::Idle;
    step.hintTap(0s, gripHint());
  });
}

}  // namespace cookplay
