/*
 * Lets a finger carry filling from the bowl to one wrapper at a time. invite() sets the wrapper
 * and must come before any drag, since dragging and letting go both read it. Reaching the
 * wrapper's middle makes the spoon busy and ends in the callback; letting go earlier parks it and
 * repeats the invitation.
 */
#include "activities/momos/FillingSpoon.h"

namespace cookplay::momos {
namespace {

// Added to the spoon's position to find the filling: with the spoon at (500, 300), the filling is
// tested at (420, 260).
constexpr Point spoonfulFromSpoon{-80, -40};

// The spoon rides below and to the right of the finger.
Point spoonFromFinger() { return design(60, 75); }

}  // namespace

FillingSpoon::FillingSpoon(Step& step, const Sprite& vegBowl, Closure onEmptied)
    : Gesture(step),
      vegBowl(vegBowl),
      onEmptied(std::move(onEmptied)),
      vegSpoon(step.addProp("momos_Spoone.png", {.at = ParkedPosition, .z = 5})) {
  vegSpoon->add<Sprite>({.at = {39, 39}}, "momos_spoon_Veg.png");
}

void FillingSpoon::invite(const Sprite& emptyWrapper, Seconds hintDelay) {
  wrapper = &emptyWrapper;
  step.offer(*this);
  // The hand ends where the finger holds the spoonful over the middle of the wrapper.
  const Point finger = wrapper->position() - spoonfulFromSpoon - spoonFromFinger();
  step.hint(hintDelay, placeOf(vegBowl) + design(10, 0), finger + design(fingertipToHand));
}

bool FillingSpoon::isPickedBy(Point) const { return step.isTouched(vegBowl); }

void FillingSpoon::picked(Point touch) { follow(touch); }

void FillingSpoon::follow(Point touch) { vegSpoon->setPosition(touch + spoonFromFinger()); }

void FillingSpoon::dragged(Point touch) {
  follow(touch);
  const Rect spoonful = step.toolProbe(vegSpoon->position() + spoonfulFromSpoon);
  if (!spoonful.intersects(spotOn(*wrapper, designSize(30, 30)))) return;
  toolState = ToolState::Busy;
  step.ToolComplete_Par(wrapper->position());
  // The spoon stops at (80, 60) from the wrapper, which puts the filling at (0, 20) from it.
  vegSpoon->run(moveTo(0.3s, wrapper->position() + Point{80, 60}), park(), onEmptied);
}

void FillingSpoon::released() {
  vegSpoon->setPosition(ParkedPosition);
  invite(*wrapper, 0s);
}

}  // namespace cookplay::momos
