/*
 * Gives the wok one task, in which three eggs are dragged over and cracked. A drag ends either in
 * released(), which puts the egg back and offers the dish again, or in crack(), which leads to
 * finishEgg(). That offers the dish for the next egg or, after the last, slides it out and lets
 * the wok carry on. One sprite stands in for whichever egg is in the hand.
 */
#include "activities/rice/EggDish.h"

namespace cookplay::rice {
namespace {

constexpr Point grip{0, 30};
constexpr std::string_view wholeEgg = "rv_p4_egg_move.png";

}  // namespace

EggDish::EggDish(Wok& wok)
    : Gesture(wok.step),
      wok(wok),
      dish(step.addProp("rv_p4_egg_dish.png", {.at = offRight(design(770, 400)), .z = 5})),
      eggTools{addWholeEgg({68, 78}), addWholeEgg({152, 86}), addWholeEgg({122, 65})},
      kadaiEggs{addCrackedEgg(design(310, 432)), addCrackedEgg(design(388, 430)), addCrackedEgg(design(349, 402))},
      eggInHand(step.addProp(wholeEgg, {.at = ParkedPosition, .z = 5})) {}

Sprite* EggDish::addWholeEgg(Point onDish) { return dish->add<Sprite>({.at = onDish}, "rv_p4_eggtool.png"); }

Sprite* EggDish::addCrackedEgg(Point inWok) {
  return step.addProp("rv_p4_egg_inkadai.png", {.at = inWok, .z = Wok::overFood, .opacity = transparent});
}

Wok::Task EggDish::crackAll() {
  return [this] {
    step.holdInput(wok.pace().gate);
    dish->run(slideIn(wok.pace().slide));
    invite(wok.pace().hintDelay);
  };
}

void EggDish::invite(Seconds hintDelay) {
  step.offer(*this);
  step.hint(hintDelay, eggHint(), wok.top());
}

// The hand starts on an egg that is still on the dish, as the dish stands once it has slid in: the middle of the
// dish lies on none once two have gone.
Point EggDish::eggHint() const {
  // What the dish still has to slide. Taking it off the egg's present position gives the egg's
  // place on the dish at rest.
  const Point slide = dish->position() - placeOf(*dish);
  for (const Sprite* egg : eggTools) {
    if (egg->isVisible()) return dish->toParent().apply(egg->position()) - slide + design(fingertipToHand);
  }
  return hintPointOf(*dish);
}

Sprite* EggDish::touchedEgg() const {
  for (Sprite* egg : eggTools) {
    if (egg->isVisible() && step.isTouched(*egg)) return egg;
  }
  return nullptr;
}

// Relies on isPickedBy() having found an egg for this touch, since touchedEgg() gives null where
// there is none.
void EggDish::picked(Point touch) {
  pickedEgg = touchedEgg();
  pickedEgg->setVisible(false);
  homePosition = touch;
  eggInHand->setPosition(touch + grip);
}

void EggDish::dragged(Point touch) {
  eggInHand->setPosition(touch + grip);
  // Cracking starts during the drag, as soon as the egg meets the wok's top; the finger need not
  // let go.
  if (eggInHand->box().intersects(spotAt(wok.top(), 30))) crack();
}

void EggDish::released() {
  eggInHand->run(moveTo(step.dish().returnTime, homePosition), park(), [this] {
    pickedEgg->setVisible(true);
    invite(0s);
  });
}

void EggDish::crack() {
  static constexpr Seconds settleTime = 0.5s;
  toolState = ToolState::Busy;
  // The egg in hand is parked and made whole again for the next drag. The picked egg on the dish
  // stays hidden, so it cannot be chosen twice. dropCount serves as the index of the next cracked
  // egg, then as the count.
  eggInHand->run(
      moveTo(0.5s, design(335, 530) + grip),
      sound("egg_crack.mp3"),
      repeat(3, jumpBy(0.2s, {}, 30)),
      together(animate(0.2s, frames("rv_p4_egg_move%d.png", 1, 3)), moveBy(0.5s, {0, -80})),
      park(),
      setPicture(wholeEgg),
      [this] { kadaiEggs.at(dropCount++)->run(fadeIn(settleTime)); },
      wait(settleTime),
      [this] { finishEgg(); });
}

void EggDish::finishEgg() {
  step.ToolComplete_Par(wok.position());
  if (dropCount < std::ssize(kadaiEggs)) {
    invite(0s);
  } else {
    dish->run(slideOut(), [this] { wok.carryOn(); });
  }
}

}  // namespace cookplay::rice
