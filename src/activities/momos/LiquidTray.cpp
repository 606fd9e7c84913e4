/*
 * Handles the choice and pouring of a cooking liquid. Both containers are built from a description
 * of their places, pictures and times, and share the same path: picking records the kind, a hit on
 * the pan starts the pour, and the end of the pour sends everything away. The pour is one sequence
 * of actions, whose callbacks start and stop the stream and fill the pan at the right moments.
 */
#include "activities/momos/LiquidTray.h"

#include "engine/Engine.h"

namespace cookplay::momos {
namespace {

constexpr int inHand = 19;  // A z, just under the streams.
constexpr Seconds slideTime = 0.5s;

// The container is in place before it has finished turning.
Action turnAt(Point place, double angle) { return together(rotateTo(tiltTime, angle), moveTo(0.3s, place)); }

}  // namespace

// The pan waits 0.5 s and then lets the water rise for 1.5 s, which ends exactly with the 2 s
// pour.
LiquidTray::Liquid LiquidTray::water() {
  return {.kind = CookingLiquid::Water,
          .picture = "momos_TrayWater.png",
          .place = design(798, 354),
          .z = 2,
          .upright = design(510, 530),
          .tipped = design(468, 568),
          .stream = "waterJug.plist",
          .spout = design(373, 533),
          .sound = "liquid_3sec.mp3",
          .riseTime = 1.5s,
          .pourTime = 2s};
}

// The oil needs 0.5 s and then 1 s to rise, so it goes on rising for 0.3 s after its 1.2 s stream
// has stopped.
LiquidTray::Liquid LiquidTray::oil() {
  return {.kind = CookingLiquid::Oil,
          .picture = "momos_TrayOil.png",
          .place = design(750, 484),
          .z = 1,
          .upright = design(495, 510),
          .tipped = design(472, 542),
          .stream = "ManchauSoup_OilPar.plist",
          .spout = design(378, 530),
          .sound = "oil  pour.mp3",
          .riseTime = 1s,
          .pourTime = 1.2s};
}

// The description is copied first, because the argument is a temporary and the later members read
// the copy. The callbacks hold the container's address, so it must stay where it was built.
LiquidTray::Container::Container(LiquidTray& tray, const Liquid& contents)
    : liquid(contents),
      sprite(tray.step.addProp(liquid.picture, {.at = offRight(liquid.place), .z = liquid.z})),
      stream(tray.step.addEmitter(liquid.stream, {.at = liquid.spout, .z = inHand + 1})),
      tool(tray.step,
           {.sprite = sprite,
            .grip = design(0, 60),
            .onPick = [this, &tray] { tray.pick(*this); },
            .hits = [this, &tray](Point) { return sprite->box().intersects(tray.pan.dropSpot(designSize(60, 60))); },
            .onHit = [this, &tray] { tray.pour(*this); },
            .onReturn = [this] { sprite->setZ(liquid.z); }}) {}

LiquidTray::LiquidTray(Step& step, MomoPan& pan, Closure onPoured)
    : step(step),
      pan(pan),
      onPoured(std::move(onPoured)),
      liquidTray(step.addProp("momos_Tray.png", {.at = offRight(design(770, 384)), .z = 1})),
      waterTray(*this, water()),
      oilTray(*this, oil()) {}

// The containers are separate sprites from the tray, so all three get the same wait and slide time
// to arrive as one.
void LiquidTray::bringIn() {
  liquidTray->run(wait(1s), slideIn(slideTime));
  waterTray.sprite->run(wait(1s), glideIn(slideTime));
  oilTray.sprite->run(wait(1s), glideIn(slideTime));
  step.offer(waterTray.tool, oilTray.tool);
  const Container& hinted = engine().random().oneIn(2) ? waterTray : oilTray;
  step.hint(1.6s, hintPointOf(*hinted.sprite), pan.hintTarget());
}

void LiquidTray::pick(Container& container) {
  // Recorded at the pick, not at the pour, so putting one container back and taking the other
  // replaces the choice.
  state().WhichItemSelect = container.liquid.kind;
  container.sprite->setZ(inHand);
}

void LiquidTray::pour(Container& container) {
  const Liquid& liquid = container.liquid;
  // The stream starts only once the container has tipped, and stops before it turns back. Its z is
  // restored last, so it stays in front until it is home.
  container.tool.run(
      moveTo(0.3s, liquid.upright),
      turnAt(liquid.tipped, -60),
      [this, &container] { OnPourStarted(container); },
      wait(liquid.pourTime),
      [this, &container] { OnPourDone(container); },
      turnAt(liquid.upright, 0),
      moveTo(0.5s, liquid.place),
      setZ(liquid.z),
      wait(0.2s),
      [this] { HideTray(); });
}

void LiquidTray::OnPourStarted(Container& container) {
  play(container.liquid.sound);
  container.stream->restart();
  pan.fill(container.liquid.riseTime);
}

void LiquidTray::OnPourDone(Container& container) {
  container.stream->cutOff();
  step.celebrate(pan.liquidPosition());
}

// The container that was not used leaves as well.
void LiquidTray::HideTray() {
  liquidTray->run(slideOut(slideTime));
  waterTray.sprite->run(glideOut(slideTime));
  oilTray.sprite->run(glideOut(slideTime));
  onPoured();
}

}  // namespace cookplay::momos
