/*
 * Brings an oil bottle to the wok, lets it be dragged there and pours from it. The closure from
 * `pour` slides the bottle in and invites the drag; a hit starts `tip`, whose timeline pours,
 * flies the bottle home, sends it off and last calls `wok.carryOn`. The tool's callbacks hold
 * `this`, so the object must stay where it was built.
 */
#include "activities/common/OilBottle.h"

namespace cookplay {

OilBottle::OilBottle(Wok& wok, Setup bottleSetup)
    : wok(wok),
      setup(std::move(bottleSetup)),
      oilTool(wok.step.addProp("p1_soup_oiltool.png", {.at = offRight(design(755, 470)), .z = 5})),
      oilToolShadow(oilTool->add<Sprite>({.at = {52, 10}, .z = -1}, "p1_soup_oiltool_sh.png")),
      oilEmitter(wok.step.addEmitter("R8_OilPar.plist", {.at = design(378, 635), .z = 5})),
      tool(wok.step, {.sprite = oilTool,
                      .heldPicture = "p1_soup_oiltool1.png",
                      .grip = design(0, 90),
                      .hintTarget = wok.side(),
                      .onPick = [this] { oilToolShadow->setVisible(false); },
                      .hits = [this](Point touch) { return isAtWok(touch); },
                      .onHit = [this] { tip(); },
                      .onReturn = [this] { oilToolShadow->setVisible(true); }}) {}

Wok::Task OilBottle::pour() {
  return [this] {
    constexpr Seconds delay = 1s;
    const HandOver pace = wok.briskPace();
    // Input is held for the one-second wait as well as the pace's own gate, since the bottle
    // starts to move only after that wait.
    wok.step.holdInput(delay + pace.gate);
    oilTool->run(wait(delay), slideIn(pace.slide));
    tool.invite(delay + pace.hintDelay);
  };
}

bool OilBottle::isAtWok(Point touch) const {
  // A caller's test replaces the wok test entirely; the two are not combined.
  return setup.hits ? setup.hits(touch) : wok.step.touchProbe(touch).intersects(wok.box());
}

void OilBottle::tip() {
  const Tilt tilt{.upright = design(490, 615), .tipped = design(499, 587), .angle = -70};
  tool.run(
      wok.pouring(
          tilt,
          [this] { startPouring(); },
          3.1s,
          [this] { stopPouring(); }),
      tipBack(tilt),
      tool.flyHome(),
      [this] { oilToolShadow->setVisible(true); },
      tool.leave(),
      [this] { wok.carryOn(); });
}

void OilBottle::startPouring() {
  playLooped("oil  pour.mp3");
  oilEmitter->restart();
  // The oil starts to spread 0.6 s after the stream and grows for 2.5 s, which ends with the 3.1 s
  // of pouring set in `tip`.
  wok.oil().run(wait(0.6s), scaleTo(2.5s, 0.8));
}

void OilBottle::stopPouring() {
  oilEmitter->cutOff();
  if (setup.onPoured) setup.onPoured();
}

}  // namespace cookplay
