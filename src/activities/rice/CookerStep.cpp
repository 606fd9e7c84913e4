// The cooker is opened, filled with rice and water, closed and switched on. When the clock has gone round, it is
// switched off and opened again.
#include "activities/common/WaterJug.h"
#include "activities/frame/Tap.h"
#include "activities/rice/CookingClock.h"
#include "activities/rice/RicePour.h"
#include "activities/rice/Steps.h"

namespace cookplay::rice {
namespace {

constexpr std::string_view lidPicture = "rv_p1_cooker_head.png";
constexpr std::string_view switchOffPicture = "rv_p1_cooker_switch.png";
constexpr std::string_view switchSound = "oven_turn_on.mp3";
constexpr Point lidPlace{230, 320};  // On the cooker.
// Bowl, jug and loose lid are tested by their own boxes against a spot of this size, so it does
// not matter where the finger holds them.
constexpr double targetSide = 30;

// The constructor offers only the first tap. From then on the callback of one tool or tap brings
// in the next: lid, bowl, jug, loose lid, switch, clock, switch, lid. The initialisers read
// sprites declared above them, so the order of the members has to stay.
class CookerStep final : public Step {
 public:
  explicit CookerStep(ActivityView& view) : Step(view) {
    addCentred(*bowlBack, "noddles_Front_Part.png");

    holdInput(2s);
    cooker->run(wait(1s), slideIn(slideTime));
    askForLid(lidOfEmptyCooker, 1.81s);
  }

 private:
  void askForLid(Tap& lift, Seconds hintDelay) {
    offer(lift);
    hintTap(hintDelay, design(295, 480) + Point{10, -10});
  }

  // The gate keeps input out before the switch counts: 0.5 s after the lid is on, 1 s after the
  // clock sets off.
  void askForSwitch(Tap& press, Seconds gate) {
    holdInput(gate);
    offer(press);
    hintTap(0s, design(290, 315) + Point{10, -40});
  }

  // After 0.8 s of rising the lid is hidden and set back on the cooker unseen, so closeCooker()
  // merely has to fade it in, and the same sprite can be lifted a second time.
  void liftLid() { cookerLid->run(moveBy(0.8s, {0, 700}), fadeOut(0s), placeAt(lidPlace)); }

  void openEmptyCooker() {
    liftLid();
    holdInput(1.71s);
    // The wait matches the 0.8 s that the lid takes to rise.
    bowlBack->run(wait(0.8s), slideIn(slideTime));
    washedRice.invite(1.61s);
  }

  // The praise comes from ricePour's onPoured, before the bowl is upright again; the jug waits
  // until the bowl has gone.
  void pourRice() {
    washedRice.run(ricePour.tipAndPour(), washedRice.flyHome(), glideOut(), [this] {
      jug.tool().bringIn(counterPace);
    });
  }

  // Two sprites trade places. The loose lid lands after 0.2 s and fades until 0.7 s; the cooker's
  // own lid appears at 0.3 s, while the loose one can still be seen, so no gap shows. The waits
  // add up to 0.2 + 0.5 + 0.26 = 0.96 s before the praise and the switch.
  void closeCooker() {
    cookerLid->run(wait(0.3s), fadeIn(0s));
    lid.run(
        moveTo(0.2s, cooker->position() + design(10, 130)),
        together(fadeOut(0.5s), moveTo(0.5s, cooker->position() + design(10, 110))),
        sound(sfx::put),
        wait(0.26s),
        [this] { ToolComplete_Par(lidTarget); },
        [this] { askForSwitch(switchOn, 0.5s); });
  }

  void flipSwitch(std::string_view picture) {
    holdInput(0.5s);
    cookerSwitch->setPicture(picture);
    cookerSwitch->run(swell(0.15s, 1, 0.9));
  }

  void startCooking() {
    flipSwitch("rv_p1_cooker_switchon.png");
    steamEmitter->restart();
    clock.TimerActionStart();
  }

  // Raw rice and water give way to cooked rice while the lid is still on, so the change comes to
  // light only when the lid is tapped.
  void stopCooking() {
    flipSwitch(switchOffPicture);
    steamEmitter->stop();
    cookedRice->setOpacity(opaque);
    cookerRice->setScale(0);
    cookerWater->setScale(0);
    askForLid(lidOfCookedRice, 0s);
  }

  // The step ends after 1 s, by which time the lid's 0.8 s of rising are over.
  void showCookedRice() {
    liftLid();
    ToolComplete_Par(lidTarget);
    finishStepAfter(1s);
  }

  Sprite* cooker = addProp("rv_p1_cooker_1.png", {.at = offLeft(design(290, 400)), .z = 2});
  Sprite* cookerRice = cooker->add<Sprite>({.at = {224, 285}, .scale = 0}, "rv_p1_cooker_rice.png");
  Sprite* cookedRice = cooker->add<Sprite>({.at = {230, 285}, .opacity = transparent}, "rv_p1_cooker_rice_baked.png");
  Sprite* cookerWater = cooker->add<Sprite>({.at = {230, 275}, .scale = 0}, "rv_p1_cooker_water.png");
  Sprite* cookerFront = addCentred(*cooker, "rv_p1_cooker_2.png");
  Sprite* cookerLid = cooker->add<Sprite>({.at = lidPlace}, lidPicture);
  Sprite* cookerSwitch = cooker->add<Sprite>({.at = {230, 110}}, switchOffPicture);
  Emitter* steamEmitter = cooker->add<Emitter>({.at = {225, 265}, .z = 5}, "mw_smoke.plist", Emitter::Start::Stopped);

  // The cooker is still off to the left while the members are initialised, so the targets start
  // from placeOf(), where it will stand, and not from position().
  const Point cookerTarget = placeOf(*cooker) + design(160, 70);
  const Point lidTarget = placeOf(*cooker) + design(10, 70);

  Sprite* bowlBack =
      addProp("noddles_Back_Part.png", {.at = offRight(design(750, 325)), .z = 5, .scale = 0.7 * layoutScale()});
  Sprite* bowlRice = bowlBack->add<Sprite>({.at = {190, 155}}, "rv_p0_bowl_rice_wash.png");

  DragTool washedRice{*this,
                      {.sprite = bowlBack,
                       .heldPicture = "p1_soupview_bowl1.png",
                       .grip = {0, 90},
                       .hintTarget = cookerTarget,
                       .hits = [this](Point) { return bowlBack->box().intersects(spotAt(cookerTarget, targetSide)); },
                       .onHit = [this] { pourRice(); }}};

  RicePour ricePour{*this,
                    {.tilt = {.upright = design(455, 565), .tipped = design(423, 687)},
                     .spout = design(363, 665) - Point{0, 50},
                     .inBowl = bowlRice,
                     .inVessel = cookerRice,
                     .onPoured = [this] { celebrate(lidTarget); }}};

  WaterJug jug{*this,
               {.place = design(775, 345),
                .hintTarget = cookerTarget,
                .tilt = {.upright = design(468, 590), .tipped = design(447, 625)},
                .spout = design(300, 595),
                .hits = [this](Point) { return jug.sprite().box().intersects(spotAt(cookerTarget, targetSide)); },
                .onPour = [this] { cookerWater->run(wait(0.6s), scaleTo(1.4s, 1)); },
                .onPoured = [this] { celebrate(lidTarget); },
                .onGone = [this] { lid.bringIn(counterPace); }}};

  Sprite* looseLid = addProp(lidPicture, {.at = offRight(design(755, 370)), .z = 5});
  DragTool lid{*this,
               {.sprite = looseLid,
                .grip = design(0, 60),
                .hintTarget = lidTarget,
                .hits = [this](Point) { return looseLid->box().intersects(spotAt(lidTarget, targetSide)); },
                .onHit = [this] { closeCooker(); }}};

  CookingClock clock{*this, [this] { askForSwitch(switchOff, 1s); }};

  // Two taps share the lid and two share the switch. Which closure a touch reaches depends on the
  // tap on offer, so askForLid() and askForSwitch() must be given the one that fits the moment.
  Tap lidOfEmptyCooker{*this, {.node = cookerLid, .onTap = [this] { openEmptyCooker(); }}};
  Tap switchOn{*this, {.node = cookerSwitch, .sound = switchSound, .onTap = [this] { startCooking(); }}};
  Tap switchOff{*this, {.node = cookerSwitch, .sound = switchSound, .onTap = [this] { stopCooking(); }}};
  Tap lidOfCookedRice{*this, {.node = cookerLid, .onTap = [this] { showCookedRice(); }}};
};

}  // namespace

std::unique_ptr<Step> makeCookerStep(ActivityView& view) { return std::make_unique<CookerStep>(view); }

}  // namespace cookplay::rice
