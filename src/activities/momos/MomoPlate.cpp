/*
 * Moves momos from the plate to the pan by hand, and back again by itself. The momo in the hand is
 * a single extra sprite: picking hides the one on the plate, and a drop shows its counterpart in
 * the pan. selectedIndex ties the three together until the flight has ended, and the last drop
 * calls the callback.
 */
#include "activities/momos/MomoPlate.h"

namespace cookplay::momos {
namespace {

constexpr Point besideStove{135, -125};  // The shift of the plate's layer.

}  // namespace

MomoPlate::MomoPlate(Step& step, MomoPan& pan, Closure onEmptied)
    : Gesture(step),
      pan(pan),
      onEmptied(std::move(onEmptied)),
      plateLayer(step.view().add<Layer>({.at = offRight(besideStove), .z = 5})),
      servingPlate(plateLayer->add<Sprite>({.at = servingPlatePlace(), .scale = layoutScale()}, platePicture)),
      plateMomos(addPlateMomos(*plateLayer, paleMomo, {.scale = layoutScale()})),
      heldMomo(step.addProp(paleMomo, {.at = ParkedPosition, .z = 20})) {}

void MomoPlate::bringIn() {
  constexpr Seconds entryTime = 0.65s;
  // The layer is in place after 0.6 s, so holding input for 0.65 s keeps a momo from being picked
  // while it still moves.
  step.holdInput(entryTime);
  plateLayer->run(wait(0.3s), slideIn(0.3s));
  step.offer(*this);
  step.hint(entryTime, design(862, 370) - Point{0, 30}, pan.hintTarget());
}

void MomoPlate::serve(const Closure& onServed) {
  constexpr Seconds jumpTime = 0.5s;
  for (int index = 0; index < momosOnPlate; ++index) {
    // The momos leave one after another: the first sets off at 0.5 s and lands at 1 s, the sixth
    // sets off at 3 s and lands at 3.5 s.
    const Seconds turn = jumpTime * (index + 1);
    pan.momo(index).run(wait(turn),
                        together(jumpBy(jumpTime, {}, layoutY(60)), moveTo(jumpTime, slotInView(index))),
                        hide());
    plateMomos.at(index)
        ->run(wait(turn + jumpTime), setPicture(cookedMomo()), show(), sound(sfx::put), wait(4s), onServed);
  }
}

std::optional<int> MomoPlate::touchedMomo() const {
  for (int index = 0; index < momosOnPlate; ++index) {
    // Hidden momos are in the hand or the pan already, so they cannot be picked twice.
    if (plateMomos.at(index)->isVisible() && step.isTouched(*plateMomos.at(index))) return index;
  }
  return std::nullopt;
}

// Plate momos are placed within the layer, the held one within the view. With the layer at (135,
// -125), a momo at (400, 300) is at (535, 175) in the view.
Point MomoPlate::slotInView(int index) const { return plateLayer->position() + plateMomos.at(index)->position(); }

bool MomoPlate::isPickedBy(Point) const { return touchedMomo().has_value(); }

void MomoPlate::picked(Point touch) {
  selectedIndex = touchedMomo().value_or(0);
  plateMomos.at(selectedIndex)->setVisible(false);
  follow(touch);
}

void MomoPlate::follow(Point touch) { heldMomo->setPosition(touch + design(0, 60)); }

void MomoPlate::dragged(Point touch) {
  follow(touch);
  // The drop happens during the drag, as soon as the momo reaches the pan, without waiting for the
  // finger to lift.
  if (heldMomo->box().intersects(pan.dropSpot(designSize(30, 30)))) dropIntoPan();
}

void MomoPlate::released() {
  heldMomo->run(moveTo(step.dish().returnTime, slotInView(selectedIndex)), park(), [this] {
    toolState = ToolState::Idle;
    plateMomos.at(selectedIndex)->setVisible(true);
  });
}

void MomoPlate::dropIntoPan() {
  toolState = ToolState::Busy;
  const Sprite& inPan = pan.momo(selectedIndex);
  // The held momo shrinks to the pan's scale on the way. It gets its full scale back once parked,
  // or the next one picked would start out small.
  heldMomo->run(together(moveTo(0.4s, inPan.position()), scaleTo(0.4s, inPan.scale())),
                park(),
                scaleTo(0s, layoutScale()),
                [this] { landInPan(); });
}

void MomoPlate::landInPan() {
  toolState = ToolState::Idle;
  pan.momo(selectedIndex).setVisible(true);
  // The count rises before the comparison, so the last momo's own landing sets off the callback.
  if (++momoCount == momosOnPlate) onEmptied();
}

}  // namespace cookplay::momos
