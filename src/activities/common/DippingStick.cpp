/*
 * Carries a piece between plate, sauces and mouth by hiding it on the plate and dressing the stick
 * as that piece. `selectedIndex` and `lastSauce` describe the piece in hand until it is back or
 * bitten, and the delayed callbacks still read them, so `toolState` turns idle only at the end of
 * either path. An eaten piece simply stays hidden, which also keeps it from being picked again.
 */
#include "activities/common/DippingStick.h"

namespace cookplay {

DippingStick::DippingStick(Step& step, Eater& eater, const SauceBowls& sauceBowls, Setup stickSetup)
    : Gesture(step),
      eater(eater),
      sauceBowls(sauceBowls),
      setup(std::move(stickSetup)),
      coatings(setup.pieces.size()),
      dipSound(step, 0.16s) {}

std::optional<int> DippingStick::touchedPiece() const {
  for (int piece = 0; piece < std::ssize(setup.pieces); ++piece) {
    const Sprite& sprite = *setup.pieces.at(piece).sprite;
    if (sprite.isVisible() && step.isTouched(sprite)) return piece;
  }
  return std::nullopt;
}

bool DippingStick::isPickedBy(Point) const { return touchedPiece().has_value(); }

void DippingStick::picked(Point touch) {
  selectedIndex = touchedPiece().value_or(0);
  heldPiece().sprite->setVisible(false);
  // `coatings` stays at `noSauce` unless `keepsSauce` is set, so without it a piece that was put
  // back starts plain again.
  lastSauce = coatings.at(selectedIndex).sauce;
  setup.dressStick(selectedIndex, lastSauce);
  follow(touch);
  eater.awaitFood();
}

void DippingStick::follow(Point touch) { setup.stick->setPosition(touch + design(90, -5)); }

void DippingStick::dragged(Point touch) {
  follow(touch);
  // Undoes the offset of `follow`, which brings the probe back to about where the finger is.
  const Rect food = step.toolProbe(setup.stick->position() + Point{-layoutX(90), 5});
  // The mouth is tested first, so food that touches both the mouth and a bowl is eaten, not
  // dipped.
  if (food.intersects(Eater::mouthRect())) {
    feed();
  } else if (const int sauce = sauceBowls.sauceAt(food, lastSauce); sauce != noSauce) {
    dip(sauce);
  }
}

void DippingStick::dip(int sauce) {
  lastSauce = sauce;
  setup.dressStick(selectedIndex, sauce);
  if (dipSound.tryStart()) play("sauceapply11.mp3");
}

void DippingStick::released() {
  eater.CharEyeblink();
  setup.stick->run(moveTo(setup.returnTime, heldPiece().sprite->position()), park(), [this] { putBack(); });
}

void DippingStick::putBack() {
  toolState = ToolState::Idle;
  const Piece& piece = heldPiece();
  piece.sprite->setVisible(true);
  if (!setup.keepsSauce || lastSauce == noSauce) return;
  Coating& coating = coatings.at(selectedIndex);
  // The old coat has to go first, or a piece dipped on two trips would carry two layers.
  if (coating.sprite) coating.sprite->removeFromParent();
  coating = {piece.sprite->add<Sprite>(piece.coat, sauceCoat(lastSauce)), lastSauce};
}

void DippingStick::feed() {
  toolState = ToolState::Busy;
  step.praise();
  setup.stick->run(
      moveTo(0.3s, design(737, 441) - Point{120, 5}),
      park(),
      [this] { OnBite(); },
      wait(2.1s),
      [this] { OnBiteDone(); });
}

void DippingStick::OnBite() {
  const Piece& piece = heldPiece();
  Sprite* const bite =
      step.addProp(piece.sprite->pictureName(), {.at = design(512, 440), .scale = 0.6 * layoutScale()});
  if (lastSauce != noSauce) bite->add<Sprite>(piece.coat, sauceCoat(lastSauce));
  eater.swallow(*bite);
}

void DippingStick::OnBiteDone() {
  toolState = ToolState::Idle;
  // Counted before the callback, so that `isPlateEmpty` is already true there after the last bite.
  ++biteCount;
  setup.onBiteDone();
}

}  // namespace cookplay
