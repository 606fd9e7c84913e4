/*
 * Takes one cookie at a time from flat to trayed. receive() notes its tray place, lands the flat
 * cookie and offers the tap. The tap swaps the flat picture for the folded pair and offers the cup
 * itself as a gesture. A drag that comes near the tray place ends in putOnTray(), which finally
 * runs onTrayed. Since trayCookie holds a single place, one cookie must be trayed before the next
 * is received.
 */
#include "activities/fortune/FoldingCup.h"

namespace cookplay::fortune {
namespace {

Point heldAt(Point touch) { return touch + design(0, 60); }

// A carried cookie hovers over its place, sinks onto it and is gone.
Action lowerOnto(Point place, double height) {
  return sequence(moveTo(0.3s, place + design(0, height)), moveTo(0.3s, place), park());
}

}  // namespace

// The header's initialisers hang their parts on cupBowlBack, so it must stay declared before them.
FoldingCup::FoldingCup(Step& step, Closure onTrayed)
    : Gesture(step),
      onTrayed(std::move(onTrayed)),
      cupBowlBack(step.addProp("fc_p3_cup_bowl_back.png", {.at = offRight(design(625, 285))})) {}

Sprite* FoldingCup::addPart(std::string_view picture, const Placement& placement) {
  return cupBowlBack->add<Sprite>(placement, picture);
}

Point FoldingCup::bowlPoint() const { return placeOf(*cupBowlBack) + design(-50, -25); }

void FoldingCup::receive(Sprite& carriedCookie, Sprite& place) {
  trayCookie = &place;
  // Hover and sinking take 0.3 seconds each; with the pause, the tap is offered after 1.1 seconds.
  carriedCookie.run(
      lowerOnto(cupBowlBack->position() - design(50, 0), 25),
      [this] { putDown(*cupCookieFlat, cupBowlBack->position()); },
      wait(0.5s),
      [this] {
        step.offer(folding);
        step.hintTap(0s, bowlPoint());
      });
}

void FoldingCup::putDown(Sprite& cookie, Point burstPlace) {
  cookie.setOpacity(opaque);
  play(sfx::put);
  step.ToolComplete_Par(burstPlace);
}

void FoldingCup::fold() {
  cupCookieFlat->setOpacity(transparent);
  step.holdInput(0.5s);
  step.ToolComplete_Par(bowlPoint());
  inviteLifting();
}

void FoldingCup::inviteLifting() {
  setFoldedOpacity(opaque);
  step.offer(*this);
  step.hint(0s, bowlPoint(), hintPointOf(*trayCookie));
}

// The two halves are added before and after the cup's front, so they must change together.
void FoldingCup::setFoldedOpacity(int opacity) {
  cupCookie1->setOpacity(opacity);
  cupCookie2->setOpacity(opacity);
}

bool FoldingCup::isPickedBy(Point) const { return step.isTouched(*cupCookie1); }

void FoldingCup::picked(Point touch) {
  setFoldedOpacity(transparent);
  homePosition = touch;
  carriedFolded->setPosition(heldAt(touch));
}

void FoldingCup::dragged(Point touch) {
  carriedFolded->setPosition(heldAt(touch));
  if (carriedFolded->box().intersects(spotOn(*trayCookie, 30))) putOnTray();
}

void FoldingCup::released() {
  // Parking comes before inviting, or the carried cookie would show beside the one back on the
  // cup.
  carriedFolded->run(moveTo(step.dish().returnTime, homePosition), park(), [this] { inviteLifting(); });
}

void FoldingCup::putOnTray() {
  toolState = ToolState::Busy;
  carriedFolded->run(
      lowerOnto(trayCookie->position(), 55),
      [this] { putDown(*trayCookie, trayCookie->position()); },
      wait(0.5s),
      onTrayed);
}

}  // namespace cookplay::fortune
