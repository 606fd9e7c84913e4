/*
 * Carries food between two stops with one dragged spoon. `spoonFull` decides which stop is due,
 * and both the hit test and the hint ask `nextStop` for it. An arrival flips that state and calls
 * the stop's closure, which has to lead to a new `invite` before the spoon can be dragged again.
 */
#include "activities/common/ServingSpoon.h"

namespace cookplay {
namespace {

// The spoon's middle is the touch plus `grip`, and its bowl is the middle plus `toBowl`. A touch
// at {890, 625} puts the middle at {770, 570} and the bowl at {670, 545}.
constexpr Point grip{-120, -55};    // From the finger to the spoon's middle.
constexpr Point toBowl{-100, -25};  // From there to its bowl.

Point waitingPlace() { return offRight(design(760, 385)); }

}  // namespace

ServingSpoon::ServingSpoon(Step& step, Setup spoonSetup)
    : step(step),
      setup(std::move(spoonSetup)),
      doneSpoon(step.addProp(setup.picture, {.at = waitingPlace(), .z = 7})),
      dragTool(step, {.sprite = doneSpoon,
                      .grip = grip,
                      .hits = [this](Point) { return hasArrived(); },
                      .onHit = [this] { arrive(); },
                      .onReturn = [this] { showHint(0s); }}) {}

void ServingSpoon::invite(Seconds hintDelay) {
  step.offer(dragTool);
  showHint(hintDelay);
}

void ServingSpoon::bringIn(Sprite& dish, const HandOver& handOver) {
  step.holdInput(handOver.gate);
  dish.run(slideIn(handOver.slide));
  doneSpoon->run(glideIn(handOver.slide));
  invite(handOver.hintDelay);
}

void ServingSpoon::waitOffScreen() { doneSpoon->setPosition(waitingPlace()); }

void ServingSpoon::showHint(Seconds delay) {
  if (const std::function<Point()>& bowlTarget = nextStop().bowlTarget) {
    const Point handle = placeOf(*doneSpoon) - grip;
    // Both offsets are taken off to get from the bowl back to the finger: a bowl target of {400,
    // 300} needs the finger at {620, 380}.
    const Point fingerTarget = bowlTarget() - toBowl - grip;
    step.hint(delay, handle + fingertipToHand, fingerTarget + fingertipToHand);
  }
}

bool ServingSpoon::hasArrived() const { return nextStop().isReached(step.toolProbe(doneSpoon->position() + toBowl)); }

void ServingSpoon::arrive() {
  // The stop is fetched before the flip, since `nextStop` gives the other one afterwards. The flip
  // comes before the call, so that an `invite` made inside `onReached` already hints at the new
  // stop.
  const Stop& stop = nextStop();
  spoonFull = !spoonFull;
  stop.onReached();
}

Action ServingSpoon::moveAsIfHeldAt(Point touch) { return moveTo(0.2s, touch + grip); }

Action ServingSpoon::dip(Closure atBottom) {
  // The closure runs between the two turns, while the spoon is tilted, which is the moment to show
  // or hide its load.
  return sequence(rotateTo(0.3s, -30), std::move(atBottom), rotateTo(0.3s, 0));
}

Sprite* addSmallDish(Step& step, std::string_view picture) {
  return step.addProp(picture, {.at = offRight(design(660, 530)), .z = 4});
}

}  // namespace cookplay
