// Rice and water go into the big bowl, the rice is rubbed clean, and a tap pours the water off into the small bowl.
#include "activities/common/WaterJug.h"
#include "activities/frame/Tap.h"
#include "activities/rice/RicePour.h"
#include "activities/rice/RubTool.h"
#include "activities/rice/Steps.h"

namespace cookplay::rice {
namespace {

constexpr std::string_view standingBowl = "noddles_Back_Part.png";
constexpr std::string_view washWater = "soupview_bowlWater.png";
constexpr std::string_view streamFrames = "rv_p0_rice_waterani%d.png";
constexpr Seconds untilWaterRuns = 1.8s;  // From the tap on the lifted bowl.
constexpr Seconds drainTime = 2s;

class WashingStep final : public Step {
 public:
  explicit WashingStep(ActivityView& view) : Step(view) {
    addCentred(*bowlBack, "noddles_Front_Part.png");
    addCentred(*miniBowl, "rv_p0_minibowl_front.png");

    holdInput(3s);
    bowlBack->run(wait(1s), slideIn(slideTime));
    miniBowl->run(wait(1.8s), slideIn(slideTime));
    rawRice.invite(2.61s);
  }

 private:
  bool isOverBowl(Point touch) const { return touchProbe(touch + Point{0, 50}).intersects(spotAt(bowlSide, 80)); }

  void pourRice() {
    rawRice.run(
        ricePour.tipAndPour(),
        rawRice.flyHome(),
        [this] { miniBowlShadow->setVisible(true); },
        glideOut(),
        [this] { jug.tool().bringIn(counterPace); });
  }

  void swishContents() {
    for (Sprite* contents : {bowlRice, bowlWater}) {
      contents->run(rotateTo(RubTool::strokeTime / 2, {-10, 0}), rotateTo(RubTool::strokeTime / 2, 0));
    }
  }

  void finishWashing() {
    celebrate(bowlBack->position());
    for (Sprite* contents : {bowlRice, bowlWater}) {
      contents->stopAllActions();
      contents->setRotation(0);
    }
    bowlRice->setPicture("rv_p0_bowl_rice_wash.png");
    miniBowl->run(wait(1.3s), slideIn(slideTime));
    bowlBack->run(wait(2.1s), setPicture("p1_soupview_bowl1.png"), slideTo(slideTime, drainTilt.upright), [this] {
      offer(liftedBowl);
      hintTap(0s, bowlBack->position() + design(10, 30));
    });
  }

  void drain() {
    bowlBack->run(together(tipOver(drainTilt), scaleTo(tiltTime, 0.8)),
                  wait(3.2s),
                  tipBack(drainTilt),
                  moveTo(0.5s, bowlPlace),
                  scaleTo(0.5s, 1),
                  setPicture(standingBowl),
                  moveTo(0.5s, design(430, 384)),
                  wait(1s),
                  [this] { finishStep(); });
    drainTool->run(wait(1s), slideIn(slideTime), wait(2.4s), slideTo(slideTime, offRight(drainTool->position())));
    miniBowl->run(wait(5.2s), slideOut());
    holdInputDuring(wait(untilWaterRuns), [this] { letWaterRun(); });
  }

  void letWaterRun() {
    const auto flow = [] { return sequence(show(), repeat(5, animate(0.15s, frames(streamFrames, 1, 3))), hide()); };
    play("liquid_3sec.mp3");
    drainStreamA->run(flow(), [this] { ToolComplete_Par(miniBowl->position()); });
    drainStreamB->run(flow());
    bowlWater->run(together(scaleTo(drainTime, 0), moveBy(drainTime, {150, 0})));
    miniBowlWater->run(scaleTo(drainTime, 0.8));
  }

  Sprite* addStream(Point place) { return addProp(numbered(streamFrames, 1), {.at = place, .z = 5, .visible = false}); }

  const Point bowlPlace = design(430, 384) - Point{150, 0};
  const Point bowlSide = bowlPlace + design(180, 10);
  const Tilt drainTilt{.upright = design(510, 595), .tipped = design(595, 640), .angle = 60, .approachTime = 0s};

  Sprite* bowlBack = addProp(standingBowl, {.at = offLeft(bowlPlace), .z = 2});
  Sprite* bowlRice = bowlBack->add<Sprite>({.at = {190, 155}, .scale = 0}, "rv_p0_bowl_rice.png");
  Sprite* bowlWater = bowlBack->add<Sprite>({.at = {189, 155}, .scale = 0}, washWater);

  Sprite* miniBowl = addProp("rv_p0_minibowl.png", {.at = offRight(design(750, 390)), .z = 5});
  Sprite* miniBowlRice = miniBowl->add<Sprite>({.at = {173, 140}}, "rv_p0_minibowl_rice.png");
  Sprite* miniBowlWater = miniBowl->add<Sprite>({.at = {170, 120}, .scale = 0}, washWater);
  Sprite* miniBowlShadow = miniBowl->add<Sprite>({.at = {175, 30}, .z = -1}, "rv_p0_minibowl_shadow.png");

  DragTool rawRice{*this,
                   {.sprite = miniBowl,
                    .grip = {0, 120},
                    .hintTarget = bowlSide,
                    .onPick = [this] { miniBowlShadow->setVisible(false); },
                    .hits = [this](Point touch) { return isOverBowl(touch); },
                    .onHit = [this] { pourRice(); },
                    .onReturn = [this] { miniBowlShadow->setVisible(true); }}};

  WaterJug jug{*this,
               {.place = design(775, 405),
                .hintTarget = bowlSide,
                .tilt = {.upright = design(655, 552) - Point{150, 0}, .tipped = design(615, 540) - Point{150, 0}},
                .swingBack = design(655, 552),
                .spout = design(468, 515) - Point{150, 0},
                .hits = [this](Point) { return jug.sprite().box().intersects(spotAt(bowlSide, 30)); },
                .onPour = [this] { bowlWater->run(wait(0.6s), scaleTo(1.4s, 1)); },
                .onPoured = [this] { celebrate(bowlBack->position()); },
                .onGone = [this] { paddle.bringIn(); }}};

  RubTool paddle{*this,
                 {.target = {bowlPlace + Point{10, 30}, {30, 30}},
                  .onStroke = [this] { swishContents(); },
                  .onWashed = [this] { finishWashing(); }}};

  Tap liftedBowl{*this, {.node = bowlBack, .onTap = [this] { drain(); }}};
  Sprite* drainTool = addProp("rv_p0_rice_washtools_2.png", {.at = offRight(design(710, 563)), .z = 5});
  Sprite* drainStreamA = addStream(design(745, 485));
  Sprite* drainStreamB = addStream(design(720, 475));

  RicePour ricePour{*this,
                    {.tilt = {.upright = design(450, 520), .tipped = design(420, 610)},
                     .spout = design(332, 510),
                     .inBowl = miniBowlRice,
                     .inVessel = bowlRice,
                     .onPoured = [this] { celebrate(bowlBack->position()); }}};
};

}  // namespace

std::unique_ptr<Step> makeWashingStep(ActivityView& view) { return std::make_unique<WashingStep>(view); }

}  // namespace cookplay::rice
