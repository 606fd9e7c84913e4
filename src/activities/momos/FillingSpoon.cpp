#include "activities/momos/FillingSpoon.h"

namespace cookplay::momos {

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
  step.hint(hintDelay, placeOf(vegBowl) + design(10, 0), wrapper->position() - Point{0, 10});
}

bool FillingSpoon::isPickedBy(Point) const { return step.isTouched(vegBowl); }

void FillingSpoon::picked(Point touch) { follow(touch); }

void FillingSpoon::follow(Point touch) { vegSpoon->setPosition(touch + design(60, 75)); }

void FillingSpoon::dragged(Point touch) {
  follow(touch);
  const Rect spoonful = step.toolProbe(vegSpoon->position() - Point{80, 40});
  if (!spoonful.intersects(spotOn(*wrapper, designSize(30, 30)))) return;
  toolState = ToolState::Busy;
  step.ToolComplete_Par(wrapper->position());
  vegSpoon->run(moveTo(0.3s, wrapper->position() + Point{80, 60}), park(), onEmptied);
}

void FillingSpoon::released() {
  vegSpoon->setPosition(ParkedPosition);
  invite(*wrapper, 0s);
}

}  // namespace cookplay::momos
