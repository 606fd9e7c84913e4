#include "activities/soup/BatterBowl.h"

namespace cookplay::soup {
namespace {

constexpr std::string_view batterPicture = "soupview_bowlmixani5.png";
constexpr double bowlScale = 0.7;
constexpr Point grip{0, 90};
constexpr Seconds pourTime = 2.21s;

}  // namespace

BatterBowl::BatterBowl(Wok& wok)
    : wok(wok),
      kadaiBatter(wok.addContents(
          batterPicture, {.at = Wok::seasoningPlace(), .scale = designScale(0.6, 0.8), .opacity = transparent})),
      bowlBack(wok.step.addProp("noddles_Back_Part.png",
                                {.at = offRight(design(760, 425)), .z = 5, .scale = bowlScale * layoutScale()})),
      bowlMix(bowlBack->add<Sprite>({.at = {190, 170}}, batterPicture)),
      batterStream(
          wok.step.addProp("p1_soup_flourpourani_1.png", {.at = design(335, 505), .z = 5, .opacity = transparent})),
      tool(wok.step, {.sprite = bowlBack,
                      .heldPicture = "p1_soupview_bowl1.png",
                      .grip = grip,
                      .hintTarget = wok.side(),
                      .hits = [this, &wok](Point) { return bowlBack->box().intersects(wok.box()); },
                      .onHit = [this] { tip(); }}) {
  addCentred(*bowlBack, "noddles_Front_Part.png");
}

Wok::Task BatterBowl::pour() {
  return [this] { tool.bringIn(wok.briskPace()); };
}

void BatterBowl::tip() {
  const Tilt tilt{.upright = design(495, 465) + grip, .tipped = design(406, 558) + grip};
  tool.run(
      tipOver(tilt, scaleTo(tiltTime, 0.55 * layoutScale())),
      [this] { startPouring(); },
      wait(pourTime),
      [this] { stopPouring(); },
      tipBack(tilt, scaleTo(tiltTime, bowlScale * layoutScale())),
      wok.putAway(tool));
}

void BatterBowl::startPouring() {
  play("pour_dough.mp3");
  batterStream->setOpacity(opaque);
  batterStream->run(repeat(7, animate(0.15s, frames("p1_soup_flourpourani_%d.png", 2, 1))));
  wok.receive(*kadaiBatter);
  kadaiBatter->run(fadeIn(pourTime));
  bowlMix->run(fadeOut(pourTime));
}

// The sound is as long as the pour, so there is none to cut.
void BatterBowl::stopPouring() {
  batterStream->setOpacity(transparent);
  wok.step.ToolComplete_Par(wok.position());
}

}  // namespace cookplay::soup
