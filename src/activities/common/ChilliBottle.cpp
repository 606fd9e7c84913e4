/*
 * Brings in a bottle, tests where it is carried and tips it over the wok. `pour` hands out a task
 * instead of acting at once: when that is called the drag tool comes in, a hit leads to `tip`, and
 * `tip` pours, rights the bottle and puts it away. The task holds `this`, so the bottle must
 * outlive it.
 */
#include "activities/common/ChilliBottle.h"

namespace cookplay {
namespace {

constexpr Point grip{0, 70};
constexpr Seconds pourTime = 1s;

}  // namespace

ChilliBottle::ChilliBottle(Wok& wok, Aim aim)
    : wok(wok),
      aim(aim),
      kadaiChilli(wok.addContents(
          "p1_soupview_kadai_chillisauce.png",
          {.at = Wok::seasoningPlace() + design(10, 0), .scale = 0.8 * layoutScale(), .opacity = transparent})),
      chilliTool(wok.step.addProp("p1_soup_chilli_sauce_tool.png", {.at = offRight(design(760, 440)), .z = 5})),
      chilliToolMove(wok.step.addProp("p1_soup_chilli_sauce_move.png", {.at = ParkedPosition, .z = 7})),
      chilliDrops(
          wok.step.addProp("p1_soup_chilli_saucepar.png", {.at = design(350, 495), .z = 7, .opacity = transparent})),
      tool(wok.step, {.sprite = chilliTool,
                      .standIn = chilliToolMove,
                      .grip = grip,
                      .hintTarget = wok.side(),
                      .hits = [this](Point touch) { return isAtWok(touch); },
                      .onHit = [this] { tip(); }}) {}

Wok::Task ChilliBottle::pour() {
  return [this] { tool.bringIn(wok.briskPace()); };
}

bool ChilliBottle::isAtWok(Point touch) const {
  // `Aim::Bottle` tests the box of the carried picture, `Aim::Finger` a probe 50 above the touch.
  return wok.box().intersects(aim == Aim::Bottle ? chilliToolMove->box() : wok.step.touchProbe(touch + Point{0, 50}));
}

void ChilliBottle::tip() {
  const Tilt tilt{.upright = design(500, 490) + grip, .tipped = design(452, 521) + grip};
  tool.run(wok.pouring(
               tilt,
               [this] { startPouring(); },
               pourTime,
               [this] { chilliDrops->setOpacity(transparent); }),
           tipBack(tilt),
           wok.putAway(tool));
}

void ChilliBottle::startPouring() {
  playLooped("sauceapply11.mp3");
  chilliDrops->setOpacity(opaque);
  wok.receive(*kadaiChilli);
  // The fade lasts as long as the pouring, so the sauce turns opaque about when the drops vanish.
  kadaiChilli->run(fadeIn(pourTime));
}

}  // namespace cookplay
