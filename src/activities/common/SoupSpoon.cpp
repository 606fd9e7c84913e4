/*
 * Runs a spoon that scoops soup and feeds it within one drag. Whether it is full is read from the
 * opacity of the soup in it, and that picks both the target in `moved` and the action on a hit.
 * After a scoop the drag goes on by itself; after a feed the spoon flies home and `onFed` is told.
 */
#include "activities/common/SoupSpoon.h"

namespace cookplay {
namespace {

constexpr int scoopsInBowl = 6;  // More can be taken, but leave the bowl as it is.
constexpr Seconds drinkTime = 2.19s;

}  // namespace

SoupSpoon::SoupSpoon(Step& step, Eater& eater, Setup spoonSetup)
    : step(step),
      eater(eater),
      setup(std::move(spoonSetup)),
      dragTool(step, {.sprite = setup.soupSpoon,
                      .grip = setup.grip,
                      .pickGrip = Point{-50, -80},
                      .returnTime = 0.5s,
                      .onPick = [this] { picked(); },
                      .hits = [this](Point) { return moved(); },
                      .onHit = [this] { isFull() ? feed() : scoop(); },
                      .onRelease = [&eater] { eater.CharEyeblink(); }}) {}

void SoupSpoon::picked() {
  eater.awaitFood();
  if (setup.onPick) setup.onPick();
}

// True if the move has brought the spoon where it has work to do.
bool SoupSpoon::moved() {
  const Rect probe = step.toolProbe(setup.soupSpoon->position() + setup.probeOffset);
  const bool hasArrived = probe.intersects(isFull() ? Eater::mouthRect() : setup.scoopRect);
  // The z is set again on each move, so a spoon that was busy drops back to `carriedZ` once it is
  // away from its target.
  setup.soupSpoon->setZ(hasArrived ? setup.busyZ : setup.carriedZ);
  return hasArrived;
}

void SoupSpoon::scoop() {
  step.praise();
  // The count goes up before `drain` reads it, and goes on rising past six.
  if (++soupScoops <= scoopsInBowl) setup.soupBowlSoup->run(drain(5));
  if (setup.onScoop) setup.onScoop();
  // The wait matches the fade, so that the spoon counts as full before it follows the finger again
  // and the next hit is tested.
  dragTool.run(
      moveTo(0.3s, setup.overBowl),
      [this] { setup.spoonSoup->run(fadeIn(0.2s)); },
      wait(0.2s),
      dragTool.followAgain());
}

Action SoupSpoon::drain(double depth) const {
  // After the first scoop 5/6 is left and after the sixth nothing, so this holds for counts up to
  // `scoopsInBowl`. The scale is absolute, so what is drained should start at scale 1.
  const double left = 1 - static_cast<double>(soupScoops) / scoopsInBowl;
  return together(scaleTo(0.2s, left), moveBy(0.2s, {0, -depth}));
}

void SoupSpoon::feed() {
  step.praise();
  ++soupSpoonsFed;
  dragTool.run(
      moveTo(0.3s, setup.atMouth),
      sound("drinkGlass.mp3"),
      [this] { setup.spoonSoup->run(fadeOut(drinkTime)); },
      wait(drinkTime),
      dragTool.flyHome(0s),
      [this] { OnSoupFed(); });
}

void SoupSpoon::OnSoupFed() {
  eater.CharEyeblink();
  // Called without a check, unlike `onPick` and `onScoop`, so the setup has to supply it.
  setup.onFed();
}

}  // namespace cookplay
