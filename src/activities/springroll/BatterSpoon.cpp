#include "activities/springroll/BatterSpoon.h"

#include "activities/common/SpiceSpoon.h"

namespace cookplay::springroll {
namespace {

Point bowlPlace() { return design(645, 500); }

}  // namespace

BatterSpoon::BatterSpoon(Step& step, const Wrapper& wrapper, Closure onGone)
    : step(step),
      wrapper(wrapper),
      onGone(std::move(onGone)),
      bowlBack(step.addProp("noddles_Back_Part.png",
                            {.at = bowlPlace() + screenHeight, .z = 2, .scale = 0.65 * layoutScale()})),
      saltSpoon(step.addProp("p1_soupview_saltspoon.png", {.at = design(700, 627), .z = 5, .opacity = transparent})),
      saltSpoonItem1(saltSpoon->add<Sprite>({.at = {27, 36}, .opacity = transparent}, "p2_srv_spoon_item.png")),
      emptySpoon(step, {.node = saltSpoon, .onTap = [this] { dip(); }}),
      fullSpoon(step, {.sprite = saltSpoon,
                       .grip = {-30, -10},
                       .pickGrip = Point{-30, 50},
                       .hintTarget = hintPointOf(wrapper.creamDot(0)),
                       .hits = [this](Point) { return isAtFirstDot(); },
                       .onHit = [this] { dotWrapper(); }}) {
  bowlBack->add<Sprite>({.at = {190, 170}}, "soupview_bowlmixani5.png");
  addCentred(*bowlBack, "noddles_Front_Part.png");
}

void BatterSpoon::bringIn(Seconds delay) {
  step.holdInput(delay + 1.1s);
  bowlBack->run(wait(delay), slideTo(0.5s, bowlPlace()));
  saltSpoon->run(wait(delay + 0.5s), sound(sfx::slide), fadeIn(0.5s));
  step.offer(emptySpoon);
  step.hintTap(delay + 1s, hintPointOf(*saltSpoon));
}

void BatterSpoon::dip() { dipSpoon(step, fullSpoon, *saltSpoonItem1); }

bool BatterSpoon::isAtFirstDot() const {
  return step.toolProbe(saltSpoon->position() + Point{-45, -40}).intersects(wrapper.creamDot(0).box());
}

void BatterSpoon::dotWrapper() {
  static constexpr Seconds exitTime = 0.8s;
  fullSpoon.run(
      dropDot(0, 0.3s, design(185, 501), 200),
      dropDot(1, 0.5s, design(344, 668), 200),
      dropDot(2, 0.5s, design(505, 502), 150),
      dropDot(3, 0.5s, design(342, 338), transparent),
      [this] { step.ToolComplete_Par(Wrapper::place()); },
      sound(sfx::slide),
      fullSpoon.flyHome(0.8s),
      fadeOut(0.5s),
      [this] { bowlBack->run(slideTo(exitTime, bowlPlace() + screenHeight)); },
      wait(exitTime),
      onGone);
}

// `batterLeft` is an opacity.
Action BatterSpoon::dropDot(int index, Seconds flight, Point place, int batterLeft) {
  static constexpr Seconds dripTime = 0.25s;
  const auto drip = [this, index, batterLeft] {
    saltSpoonItem1->run(fadeTo(dripTime, batterLeft));
    wrapper.creamDot(index).run(fadeIn(dripTime));
  };
  return sequence(sound("gel.mp3"), drip, moveTo(flight, place), wait(dripTime));
}

}  // namespace cookplay::springroll
