/*
 * Seasons the wok by turns of a tap that fills the spoon and a drag that empties it over the
 * target. `askForDip` offers the tap, `dip` fills the spoon and invites the drag, and `sprinkle`
 * ends in `OnSpiceTripDone`, which asks for another dip, refills the cup or leaves. `spiceKind`
 * and `spiceTrips` hold the progress, and `supply` follows the first of them. `wok.carryOn` comes
 * once the cup has gone.
 */
#include "activities/common/SpiceSpoon.h"

namespace cookplay {
namespace {

constexpr int spoonfulsOfEach = 2;
constexpr double heapPerSpoonful = 0.4;  // Of the layout's scale.

}  // namespace

// The order of the members matters: the supplies hang on the spoon's sprite, the target may be the
// first supply's heap, and the drag tool's hint reads the target. At least one spice is needed,
// and a target from the setup must live as long as this object.
SpiceSpoon::SpiceSpoon(Wok& wok, const Setup& setup)
    : wok(wok),
      exitGate(setup.exitGate),
      saltCup(wok.step.addProp(setup.spices.front().cupPicture, {.at = offRight(design(760, 440)), .z = 5})),
      saltSpoon(wok.step.addProp("p1_soupview_saltspoon.png", {.at = offRight(design(805, 580)), .z = 5})),
      supplies(addSupplies(setup.spices)),
      target(setup.target ? *setup.target : *supplies.front().heap),
      emptySpoon(wok.step, {.node = saltSpoon, .onTap = [this] { dip(); }}),
      fullSpoon(wok.step, {.sprite = saltSpoon,
                           .grip = setup.grip,
                           .pickGrip = Point{-30, 50},
                           .hintTarget = target.position() + design(10, 60),
                           .hits = [this](Point) { return saltSpoon->box().intersects(target.box()); },
                           .onHit = [this] { sprinkle(); }}) {}

std::vector<SpiceSpoon::Supply> SpiceSpoon::addSupplies(const std::vector<Spice>& spices) {
  const Placement underSpoon{.at = design(358, 593), .z = 5, .scale = 0.8 * layoutScale()};
  std::vector<Supply> added;
  added.reserve(spices.size());
  for (const Spice& spice : spices) {
    // The supply keeps only a view of the cup's picture name, which is read again at a refill, so
    // the text behind it must outlive this object.
    added.push_back({
        .cupPicture = spice.cupPicture,
        .spoonful = saltSpoon->add<Sprite>({.at = spice.onSpoon, .opacity = transparent}, spice.spoonfulPicture),
        .grains = wok.step.addEmitter(spice.fallingGrains, underSpoon),
        .heap = wok.addContents(spice.wokPicture, {.at = Wok::seasoningPlace(), .scale = 0}),
    });
  }
  return added;
}

Wok::Task SpiceSpoon::season() {
  return [this] {
    const HandOver& pace = wok.pace();
    wok.step.holdInput(pace.gate);
    saltCup->run(slideIn(pace.slide));
    saltSpoon->run(glideIn(pace.slide));
    askForDip(pace.hintDelay);
  };
}

void SpiceSpoon::askForDip(Seconds hintDelay) {
  wok.step.offer(emptySpoon);
  wok.step.hintTap(hintDelay, hintPointOf(*saltSpoon));
}

void SpiceSpoon::dip() { dipSpoon(wok.step, fullSpoon, *supply().spoonful); }

void SpiceSpoon::sprinkle() {
  fullSpoon.run(
      moveTo(0.2s, design(427, 720) + Point{-30, -60}),
      [this] { startSprinkling(); },
      wait(2.5s),
      [this] { supply().grains->stop(); },
      [this] { wok.celebrate(); },
      fullSpoon.flyHome(),
      [this] { OnSpiceTripDone(); });
}

void SpiceSpoon::startSprinkling() {
  supply().grains->restart();
  playLooped("pouring_salt.mp3");
  wok.receive(*supply().heap);
  // The scale is absolute and `spiceTrips` still counts the finished trips, so the heap grows to
  // 0.4 of the layout's scale on the first and 0.8 on the second.
  supply().heap->run(scaleTo(2s, (spiceTrips + 1) * heapPerSpoonful * layoutScale()));
  // This fade outlasts the 2.5 s of sprinkling, so the spoon is still losing its load as it starts
  // home.
  supply().spoonful->run(fadeOut(3s));
}

void SpiceSpoon::OnSpiceTripDone() {
  // The first spoonful makes the count 1 and leads to another dip; the second makes it 2 and moves
  // on to the next spice, if there is one.
  if (++spiceTrips < spoonfulsOfEach) {
    askForDip(0s);
  } else if (spiceKind + 1 < std::ssize(supplies)) {
    refillCup();
  } else {
    leave();
  }
}

void SpiceSpoon::refillCup() {
  // Must come before the cup's timeline is built, because `supply` has to give the new spice's
  // picture.
  ++spiceKind;
  spiceTrips = 0;
  wok.step.holdInput(1.2s);
  saltSpoon->run(glideOut(0.5s), wait(0.1s), glideIn(0.5s));
  // The picture changes between the two slides, while the cup is away. The trip takes 0.5 + 0.1 +
  // 0.5 = 1.1 s, just inside the 1.2 s for which input is held.
  saltCup->run(slideOut(0.5s), setPicture(supply().cupPicture), wait(0.1s), slideIn(0.5s), [this] { askForDip(0s); });
}

void SpiceSpoon::leave() {
  wok.step.holdInput(exitGate);
  saltSpoon->run(glideOut(wok.pace().slide));
  saltCup->run(slideOut(wok.pace().slide), [this] { wok.carryOn(); });
}

void dipSpoon(Step& step, DragTool& spoon, Sprite& spoonful) {
  step.holdInput(0.43s);
  // The resting position is read now, before the spoon moves, so the second step brings it back
  // exactly. Input stays held for 0.43 s, past the 0.4 s dip and the invitation at 0.41 s.
  spoon.run(moveBy(0.2s, {0, -20}), moveTo(0.2s, spoon.carried().position()));
  // The last spoonful may take longer to fade than the spoon takes to come back.
  spoonful.stopAllActions();
  spoonful.run(fadeIn(0.4s));
  spoon.invite(0.41s);
}

}  // namespace cookplay
