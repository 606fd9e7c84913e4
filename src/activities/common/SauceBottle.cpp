#include "activities/common/SauceBottle.h"

namespace cookplay {
namespace {

// Shared by the stream and the sauce's fade, so that the sauce is fully visible just as the stream
// stops.
constexpr Seconds pourTime = 2.1s;

}  // namespace

SauceBottle::SauceBottle(Wok& wok, Point pickGrip)
    : wok(wok),
      kadaiSauce(wok.addContents("p1_soupview_kadai_sauce.png",
                                 {.at = Wok::seasoningPlace(), .scale = 0.8 * layoutScale(), .opacity = transparent})),
      sauceTool(wok.step.addProp("p1_soup_saucetool.png", {.at = offRight(design(760, 485)), .z = 5})),
      sauceToolMove(wok.step.addProp("p1_soup_saucetool_move.png", {.at = ParkedPosition, .z = 7})),
      sauceStream(sauceToolMove->add<Sprite>({.at = {58, 342}, .scale = 0.8, .rotation = 180, .visible = false},
                                             "p1_soupview_sauceani.png")),
      tool(wok.step, {.sprite = sauceTool,
                      .standIn = sauceToolMove,
                      .grip = {0, 60},
                      .pickGrip = pickGrip,
                      .hintTarget = wok.side(),
                      .onPick = [this] { sauceToolMove->setRotation(-90); },
                      .hits = [this, &wok](Point) { return sauceToolMove->box().intersects(wok.box()); },
                      .onHit = [this] { tip(); },
                      .onRelease = [this] { sauceToolMove->setRotation(0); }}) {}

Wok::Task SauceBottle::pour() {
  // The pace is asked for when the task runs, not when it is made.
  return [this] { tool.bringIn(wok.pace()); };
}

void SauceBottle::tip() {
  const Tilt tilt{.upright = design(650, 600), .tipped = design(480, 630), .angle = -140};
  // The bottle rights itself at {500, 625}, close to where it poured, instead of going back to the
  // upright place of the approach.
  tool.run(wok.pouring(
               tilt,
               [this] { startPouring(); },
               pourTime,
               [this] { sauceStream->setVisible(false); }),
           tipBack({.upright = design(500, 625)}),
           wok.putAway(tool));
}

void SauceBottle::startPouring() {
  playLooped("sauceapply.mp3");
  sauceStream->setVisible(true);
  wok.receive(*kadaiSauce);
  kadaiSauce->run(fadeIn(pourTime));
}

}  // namespace cookplay
