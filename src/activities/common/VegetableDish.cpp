/*
 * Carries portions of food to the wok on one dish, a portion to each trip. `add` starts a number
 * of trips, a hit runs `tip`, and `OnDishPoured` either readies the next portion or lets the wok
 * carry on. Each portion has a heap on the dish, a picture in the wok and perhaps an emitter;
 * `dishIndex` moves through them and is not reset between tasks, so a later task goes on with the
 * next portion.
 */
#include "activities/common/VegetableDish.h"

namespace cookplay {
namespace {

constexpr int overWok = 5;  // The dish's z, except while it pours.

}  // namespace

// The hand hint serves as the drop target: picking up the dish puts the hint at the wok's top, and
// `hits` compares the dish with the hint's box. Changing or dropping the hint in `onPick`
// therefore changes where the dish can pour.
VegetableDish::VegetableDish(Wok& wok, const std::vector<Portion>& portions, double scaleInWok)
    : wok(wok),
      vegDish(wok.step.addProp("p1_soup_dish.png", {.at = offRight(design(770, 400)), .z = overWok})),
      tool(wok.step, {.sprite = vegDish,
                      .grip = design(0, 70),
                      .hintTarget = wok.top(),
                      .onPick = [&wok] { wok.step.hintTap(0s, wok.top()); },
                      .hits = [this, &wok](Point) { return vegDish->box().intersects(wok.step.handHint().box()); },
                      .onHit = [this] { tip(); },
                      .onRelease = [&wok] { wok.step.stopHint(); }}) {
  const Placement overFood{.at = design(393, 590) + Point{0, 10}, .z = Wok::inside};
  for (const Portion& portion : portions) {
    const Placement inWok{.at = portion.inWok, .scale = scaleInWok * layoutScale(), .opacity = transparent};
    loads.push_back({
        .dishSalad = vegDish->add<Sprite>({.at = portion.onDish, .opacity = transparent}, portion.dishPicture),
        .kadaiItem = wok.addContents(portion.wokPicture, inWok),
        .saladEmitter = portion.fallingPieces.empty() ? nullptr : wok.step.addEmitter(portion.fallingPieces, overFood),
    });
  }
}

Wok::Task VegetableDish::add(int count) {
  return [this, count] {
    // `count` must be at least 1, as the end is found by counting down to exactly zero, and no
    // more than the portions still left.
    tripsLeft = count;
    load().dishSalad->setOpacity(opaque);
    tool.bringIn(wok.pace());
  };
}

void VegetableDish::tip() {
  const Tilt tilt{.upright = wok.top(), .tipped = design(430, 615) + Point{0, 10}, .approachTime = 0s};
  wok.step.stopHint();
  wok.receive(*load().kadaiItem);
  // The dish drops to the z of the wok's inside while it pours and returns to `overWok` before it
  // is righted. The choice of pouring is made here for the current portion, which stays current
  // until `OnDishPoured`.
  tool.run(
      tipOver(tilt, scaleTo(tiltTime, 0.7 * layoutScale())),
      setZ(Wok::inside),
      load().saladEmitter ? scatterPieces() : slideHeapOff(),
      setZ(overWok),
      [this] { wok.celebrate(); },
      tipBack(tilt, scaleTo(tiltTime, layoutScale())),
      tool.flyHome(),
      tool.leave(),
      [this] { OnDishPoured(); });
}

Action VegetableDish::scatterPieces() {
  static constexpr Seconds pourTime = 3s;
  const auto start = [this] {
    load().saladEmitter->restart();
    playLooped("pour_fruits.mp3");
    // The heap on the dish shrinks to 0.7 over the same three seconds in which the food appears in
    // the wok, so that one seems to turn into the other.
    load().dishSalad->run(scaleTo(pourTime, 0.7));
    load().kadaiItem->run(fadeIn(pourTime));
  };
  const auto stop = [this] {
    load().saladEmitter->cutOff();
    wok.startSizzling();
  };
  return sequence(start, wait(pourTime), stop);
}

Action VegetableDish::slideHeapOff() {
  static constexpr Seconds slideTime = 1.5s;
  const auto start = [this] {
    // The zero-length fade hides the heap at the end of its slide, and the wok's picture appears
    // after the same 1.5 s, so the two swap at once.
    load().dishSalad->run(together(moveBy(slideTime, {-300, -50}), rotateTo(slideTime, 60)), fadeOut(0s));
    load().kadaiItem->run(wait(slideTime), fadeIn(0s));
  };
  return sequence(start, wait(slideTime));
}

void VegetableDish::OnDishPoured() {
  load().dishSalad->setOpacity(transparent);
  ++dishIndex;
  // After the last trip it returns before `load` is asked again, since `dishIndex` may by then be
  // past the last portion.
  if (--tripsLeft == 0) {
    wok.carryOn();
    return;
  }
  load().dishSalad->setOpacity(opaque);
  // The invitation waits for the slide to end, so the dish is in place when the next drag is
  // offered.
  vegDish->run(slideIn(wok.pace().slide), [this] { tool.invite(); });
}

}  // namespace cookplay
