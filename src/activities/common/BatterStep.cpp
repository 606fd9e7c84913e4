/*
 * Runs a chain in which one tool's leaving brings in the next: the jug's `onGone` brings the
 * flour, the flour's brings the whisk, and a tap on the whisk starts the beating that ends in
 * `finishStep`. The three layers in the bowl are created invisible, by scale or by opacity, and
 * the pouring and whisking callbacks reveal them. `Batter` supplies what differs between the
 * dishes and is the first member, because later initialisers read it.
 */
#include "activities/common/BatterStep.h"

#include "activities/common/FlourTool.h"
#include "activities/common/WaterJug.h"
#include "activities/frame/Tap.h"

namespace cookplay {
namespace {

constexpr std::string_view liftedWhisk = "soupview_sidetool.png";
constexpr std::string_view dippedWhisk = "soupview_sidetool1.png";
constexpr Seconds blendTime = 1.5s;

// Once round the bowl, clockwise from the back.
Action circuit() {
  const auto swingTo = [](double x, double y) { return moveTo(0.3s, design(x, y) + Point{-15, -60}); };
  return sequence(swingTo(440, 640), swingTo(557, 590), swingTo(460, 520), swingTo(323, 590));
}

Action smoothFrom(int frame) {
  // The wait pads the two pictures to 0.7 s, so four calls take 2.8 s; `smoothFrom(4)` shows
  // pictures 4 and 5.
  return together(animate(0.25s, frames("soupview_bowlmixani%d.png", frame, frame + 1)), wait(0.7s));
}

class BatterStep final : public Step {
 public:
  BatterStep(ActivityView& view, const Batter& batter) : Step(view), batter(batter) {
    if (!batter.flourShadow.empty()) flour.sprite().add<Sprite>({.at = {110, 22}, .z = -1}, batter.flourShadow);
    holdInput(2.1s);
    mixingBowl.sprite().run(wait(1s), slideIn());
    jug.sprite().run(wait(1.5s), slideIn());
    jug.tool().invite(2s);
  }

 private:
  bool isJugOverBowl(Point touch) const {
    // `jugLift` also raises the jug's grip, so the picture and the test move up together; at 0 the
    // test is made at the finger.
    return touchProbe(touch + Point{0, batter.jugLift}).intersects(mixingBowl.sprite().box());
  }

  void bringInWhisk() {
    const HandOver handOver;
    holdInput(handOver.gate);
    offer(whiskTap);
    stirTool->run(slideIn(handOver.slide), setPicture(dippedWhisk));
    hintTap(handOver.hintDelay, hintPointOf(*stirTool));
    mixingBowl.showArrow(handOver.hintDelay);
  }

  void whisk() {
    mixingBowl.hideArrow();
    holdInputDuring(repeat(4, sound("yogurt.mp3"), wait(1.56s)));
    bowlFlour->run(fadeOut(blendTime));
    bowlWater->run(fadeOut(blendTime));
    // After 1.5 s of fading and 0.5 s of rest, four rounds of 0.7 s end at 4.8 s, together with
    // the whisk's four circuits of 1.2 s.
    bowlMix->run(fadeIn(blendTime), wait(0.5s), smoothFrom(1), smoothFrom(2), smoothFrom(3), smoothFrom(4));
    // The resting place is read while the action is built, before the circuits move the whisk, so
    // the last 0.3 s take it back there and `OnWhiskDone` comes at 5.1 s.
    stirTool->run(
        repeat(4, circuit()),
        moveTo(0.3s, stirTool->position()),
        [this] { OnWhiskDone(); },
        slideOut(),
        wait(1s),
        [this] { finishStep(); });
  }

  void OnWhiskDone() {
    stirTool->setPicture(liftedWhisk);
    background().stopAllActions();
    mixingBowl.celebrate();
  }

  Batter batter;

  MixingBowl mixingBowl{*this};
  Sprite* bowlWater = mixingBowl.addContents("soupview_bowlWater.png", {.at = {189, 155}, .scale = 0});
  Sprite* bowlFlour = mixingBowl.addContents("soupview_bowlflour.png", {.at = {190, 185}, .scale = 0});
  Sprite* bowlMix = mixingBowl.addContents("soupview_bowlmixani1.png", {.at = {190, 170}, .opacity = transparent});

  WaterJug jug{*this,
               {.place = design(865, 475),
                .grip = design(-110, 0) + Point{0, batter.jugLift},
                .hintTarget = mixingBowl.hintTarget(),
                .homewardTime = batter.jugHomewardTime,
                .hits = [this](Point touch) { return isJugOverBowl(touch); },
                .onPour = [this] { bowlWater->run(wait(0.6s), scaleTo(1.4s, 1)); },
                .onPoured = [this] { mixingBowl.celebrate(); },
                .onGone = [this] { flour.tool().bringIn(); }}};

  FlourTool flour{*this,
                  mixingBowl,
                  {.restingPicture = batter.flourPicture,
                   .carriedPicture = batter.carriedFlourPicture,
                   .place = design(795, 455),
                   .spout = batter.flourSpout,
                   .onPour = [this] { bowlFlour->run(scaleTo(FlourTool::pourTime, 1)); },
                   .onGone = [this] { bringInWhisk(); }}};

  Sprite* stirTool = addProp(liftedWhisk, {.at = offRight(design(440, 550)), .z = 5});
  Tap whiskTap{*this, {.node = stirTool, .onTap = [this] { whisk(); }}};
};

}  // namespace

std::unique_ptr<Step> makeBatterStep(ActivityView& view, const Batter& batter) {
  return std::make_unique<BatterStep>(view, batter);
}

}  // namespace cookplay
