/*
 * Carries one load at a time from the plate to the eater. A touch chooses the load, dragging tests
 * the stick's tip against the mouth, and a hit starts a chain that parks the stick, shows the bite
 * and then checks whether the dish is done. Letting go puts the load back on the plate. The two
 * counters record what has been fed, and pickedTopping decides which of them a load belongs to.
 */
#include "activities/noodles/FeedingStick.h"

namespace cookplay::noodles {

FeedingStick::FeedingStick(Step& step, NoodlePlate& plate, Eater& eater, int sauce)
    : Gesture(step),
      plate(plate),
      eater(eater),
      sauce(sauce),
      noodleStick(step.addProp(numbered("noddles_instick_use_%d.png", sauce), {.at = ParkedPosition, .z = 20})) {}

std::optional<NoodlePlate::Topping> FeedingStick::touchedTopping() const {
  // Goes through the toppings in the order of placing, so where two overlap the earlier one is
  // taken.
  for (const NoodlePlate::Topping& topping : plate.toppings()) {
    if (topping.sprite->isVisible() && step.isTouched(*topping.sprite)) return topping;
  }
  return std::nullopt;
}

bool FeedingStick::isPickedBy(Point) const {
  return touchedTopping() || (biteCount < NoodlePlate::helpingCount && step.isTouched(plate.noodles()));
}

void FeedingStick::picked(Point touch) {
  pickedTopping = touchedTopping();
  if (pickedTopping) {
    pickedTopping->sprite->setVisible(false);
    noodleStick->setPicture(numbered("noddles_topping_instick_use_%d.png", pickedTopping->kind));
  } else {
    // Draws the heap as if this helping were already gone. biteCount is still unchanged, so
    // released() can draw the old heap again.
    plate.showHelpingsTaken(biteCount + 1);
    noodleStick->setPicture(numbered("noddles_instick_use_%d.png", sauce));
  }
  follow(touch);
  eater.awaitFood();
}

void FeedingStick::follow(Point touch) { noodleStick->setPosition(touch + design(90, -35)); }

void FeedingStick::dragged(Point touch) {
  if (step.isGateClosed()) return;
  follow(touch);
  // Nearly undoes the offset of follow(): at a layout scale of 1 the tip is 90 - 90 = 0 across and
  // -35 + 30 = -5 up from the finger.
  const Point tip = noodleStick->position() + Point{-layoutX(90), 30};
  if (step.toolProbe(tip).intersects(Eater::mouthRect())) feed();
}

void FeedingStick::feed() {
  toolState = ToolState::Busy;
  ++(pickedTopping ? toppingsEaten : biteCount);
  step.praise();
  noodleStick->run(
      moveTo(0.3s, design(740, 505) - Point{140, 95}),
      park(),
      [this] { showBite(); },
      wait(2.1s),
      [this] { finishBite(); });
}

void FeedingStick::showBite() {
  const std::string picture = pickedTopping ? numbered("noddles_toppinguse_%d.png", pickedTopping->kind)
                                            : numbered("noddles_platesauceapply_%d.png", sauce);
  const double scale = (pickedTopping ? 0.7 : 0.2) * layoutScale();
  eater.swallow(*step.addProp(picture, {.at = design(515, 428), .z = 20, .scale = scale}));
}

void FeedingStick::finishBite() {
  toolState = ToolState::Idle;
  // With three toppings on the plate, the dish takes 4 + 3 = 7 trips, in whatever order they are
  // made.
  if (biteCount == NoodlePlate::helpingCount && toppingsEaten == std::ssize(plate.toppings())) step.finishDish();
}

void FeedingStick::released() {
  toolState = ToolState::Idle;
  noodleStick->setPosition(ParkedPosition);
  eater.CharEyeblink();
  if (pickedTopping) {
    pickedTopping->sprite->setVisible(true);
  } else {
    plate.showHelpingsTaken(biteCount);
  }
}

}  // namespace cookplay::noodles
