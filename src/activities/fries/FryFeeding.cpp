/*
 * Uses one sprite for all six fries. A pick puts it at the finger, and a drag may dip it and ends
 * early at the mouth. Whether it is eaten or let go, a timeline parks it and readyNextFry makes it
 * plain and Idle for the next pick.
 */
#include "activities/fries/FryFeeding.h"

namespace cookplay::fries {
namespace {

constexpr std::string_view plainFry = "Plate_French_Fries_fried_3move.png";
constexpr int friesOnPlate = 6;

}  // namespace

FryFeeding::FryFeeding(Step& step, Setup setup)
    : Gesture(step),
      setup(std::move(setup)),
      heldFry(step.addProp(plainFry, {.at = ParkedPosition, .z = 20, .scale = servingScale()})) {}

bool FryFeeding::isPickedBy(Point touch) const {
  const Size reach = designSize(40, 40);
  // Both boxes hang by their lower-left corners and are equally large, so the touch must be within
  // 40 design units of the middle of the fries on each axis.
  return Rect{touch, reach}.intersects(spotOn(setup.friesServing, reach));
}

void FryFeeding::picked(Point touch) {
  follow(touch);
  setup.eater.awaitFood();
}

void FryFeeding::follow(Point touch) { heldFry->setPosition(touch + design(0, 60)); }

void FryFeeding::dragged(Point touch) {
  follow(touch);
  const Size reach = designSize(30, 30);
  const Rect fry = spotOn(*heldFry, reach);
  const Rect sauce{setup.sauceBowl.position() + Point{0, 40}, reach};
  if (fry.intersects(Eater::mouthRect())) {
    feed();
  } else if (!isDipped && fry.intersects(sauce)) {
    dip();
  }
}

void FryFeeding::released() {
  setup.eater.CharEyeblink();
  // The state stays Busy until the fry is back. The count is unchanged, so a fry that is let go is
  // not lost.
  heldFry->run(moveTo(0.3s, setup.friesServing.position()), park(), [this] { readyNextFry(); });
}

void FryFeeding::dip() {
  isDipped = true;
  heldFry->setPicture("Plate_French_Fries_fried_31move.png");
  play("sauceapply.mp3");
}

void FryFeeding::feed() {
  // Ends the drag at once, so that further moves of this touch cannot feed the same fry again, and
  // its end does not call released().
  toolState = ToolState::Busy;
  ++fryCount;
  showWhatIsLeft();
  step.praise();
  const Point mouth = design(512, 432);
  heldFry->run(
      placeAt(mouth),
      together(scaleTo(0.3s, 0), moveTo(0.3s, mouth + Point{0, 10})),
      park(),
      scaleTo(0s, servingScale()),
      sound(sfx::eating),
      [this] { setup.eater.CharEatingAni(); },
      wait(1.9s),
      [this] { OnBiteDone(); });
}

void FryFeeding::showWhatIsLeft() {
  // After the second fry 6 - 2 = 4 are left, and the plate's picture changes; it changes again at
  // 2, and at 0 the fries vanish.
  const int friesLeft = friesOnPlate - fryCount;
  if (friesLeft == 4) setup.friesServing.setPicture("Plate_French_Fries_fried_1.png");
  if (friesLeft == 2) setup.friesServing.setPicture("Plate_French_Fries_fried_3.png");
  if (friesLeft == 0) setup.friesServing.setVisible(false);
}

void FryFeeding::OnBiteDone() {
  readyNextFry();
  // The state is Idle again by now, so onAllEaten must end the offer, or a seventh fry could be
  // picked.
  if (fryCount == friesOnPlate) setup.onAllEaten();
}

void FryFeeding::readyNextFry() {
  isDipped = false;
  heldFry->setPicture(plainFry);
  toolState = ToolState::Idle;
}

}  // namespace cookplay::fries
