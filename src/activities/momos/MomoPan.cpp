/*
 * Builds the pan in layers and changes its look as cooking goes on. The liquid starts at scale
 * zero and grows in fill(), which also adapts picture and layering to oil; startCooking() then
 * sets momos and particles going. The liquid must be chosen before either call, as both ask
 * isSteamed().
 */
#include "activities/momos/MomoPan.h"

namespace cookplay::momos {
namespace {

// Momos lie under water but float on oil.
constexpr int underLiquid = 2;
constexpr int liquidLevel = 3;
constexpr int overLiquid = 4;
// The front wall covers momos at either level, 2 in water or 4 on oil, so they seem to lie inside
// the pan.
constexpr int nearWall = 5;

// The order of the places matters, since the plate uses the same index for a momo's slot and its
// place here.
SixMomos addPanMomos(Step& step) {
  const auto add = [&step](double x, double y) {
    return step.addProp(
        paleMomo,
        {.at = design(x, y), .z = underLiquid, .scale = MomoPan::momoScale * layoutScale(), .visible = false});
  };
  return {add(259, 463), add(238, 430), add(292, 413), add(358, 412), add(417, 443), add(359, 472)};
}

}  // namespace

// The emitters' places are read from panLiquid, so it has to be initialised before them.
MomoPan::MomoPan(Step& step)
    : panBack(step.addProp("momos_frypen_back.png", {.at = design(325, 450)})),
      panLiquid(step.addProp("momos_frypen_water.png", {.at = design(325, 445), .z = liquidLevel, .scale = 0})),
      panMomos(addPanMomos(step)),
      boilEmitter(step.addEmitter("effect_tuoba.plist", {.at = liquidPosition(), .z = liquidLevel})),
      fryEmitter(step.addEmitter("fry_oil.plist", {.at = liquidPosition() + Point{0, 10}, .z = liquidLevel})),
      smokeEmitter(step.addEmitter("R2_FrySmokeParticle.plist", {.at = liquidPosition(), .z = liquidLevel})) {
  step.addProp("momos_frypen_front.png", {.at = position(), .z = nearWall});
}

void MomoPan::fill(Seconds riseTime) {
  if (!isSteamed()) {
    panLiquid->setPicture("momos_frypen_oil.png");
    for (Sprite* momo : panMomos) momo->setZ(overLiquid);
  }
  panLiquid->run(wait(0.5s), scaleTo(riseTime, 1));
}

void MomoPan::startCooking() {
  for (Sprite* momo : panMomos) {
    // Each momo swells to 0.7 and shrinks back to 0.65 of the layout's scale, 0.8 s a round.
    momo->run(forever(scaleTo(0.4s, 0.7 * layoutScale()), scaleTo(0.4s, momoScale * layoutScale())));
  }
  smokeEmitter->restart();
  (isSteamed() ? boilEmitter : fryEmitter)->restart();
}

void MomoPan::showMomos(std::string_view picture) {
  for (Sprite* momo : panMomos) momo->setPicture(picture);
}

}  // namespace cookplay::momos
