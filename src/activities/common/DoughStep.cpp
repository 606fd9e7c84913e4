/*
 * Chains three tools over one bowl: when the flour has gone it brings in the jug, and the jug
 * brings in the spoon. The callbacks of the first two reveal the flour and water layers; the spoon
 * then fades both into the dough and ends the step itself. Callbacks may name members declared
 * further down, because they run after construction, but values passed straight in, such as the
 * layers, must be declared first.
 */
#include "activities/common/DoughStep.h"

#include "activities/common/DoughStirring.h"
#include "activities/common/FlourTool.h"
#include "activities/common/WaterJug.h"

namespace cookplay {
namespace {

// All four layers share this place, so that one can turn into another without a shift.
constexpr Point inBowl{185, 170};

class DoughStep final : public Step {
 public:
  DoughStep(ActivityView& view, DoughStirring::Kneading kneading) : Step(view), kneading(kneading) {
    mixingBowl.sprite().run(wait(1s), slideIn());
    flour.sprite().run(wait(1.5s), slideIn());
    flour.tool().invite(2s);
  }

 private:
  bool isJugOverBowl(Point touch) const {
    // The test is made 100 to the left of the finger: a touch at x 600 probes around 500.
    return touchProbe(touch - Point{100, 0}).intersects(mixingBowl.sprite().box());
  }

  DoughStirring::Kneading kneading;
  MixingBowl mixingBowl{*this};
  Sprite* flourLayer = mixingBowl.addContents("noddle_bowlPoweder.png", {.at = inBowl, .opacity = transparent});
  Sprite* doughLayer = mixingBowl.addContents("noddle_bowlPoweder1.png", {.at = inBowl, .opacity = transparent});
  // Stays at 0 until the spoon is let go after the kneading, when it grows while the dough layer
  // shrinks.
  Sprite* doughBall = mixingBowl.addContents("noddle_bowlPoweder4.png", {.at = inBowl, .scale = 0});
  Sprite* waterLayer = mixingBowl.addContents("noddles_bowlWater.png", {.at = inBowl, .scale = 0});

  // `probeOffset` equals the tool's own grip, so the carried flour, not the finger, has to reach
  // the bowl.
  FlourTool flour{*this,
                  mixingBowl,
                  {.place = design(835, 455),
                   .spout = design(479, 582),
                   .probeOffset = {-10, 120},
                   .onPour = [this] { flourLayer->run(fadeIn(FlourTool::pourTime)); },
                   .onGone = [this] { jug.tool().bringIn(); }}};

  WaterJug jug{*this,
               {.place = design(865, 475),
                .hintTarget = mixingBowl.hintTarget(),
                .exit = WaterJug::Exit::StillTilted,
                .hits = [this](Point touch) { return isJugOverBowl(touch); },
                .onPour = [this] { waterLayer->run(scaleTo(WaterJug::pourTime, 1)); },
                .onPoured = [this] { mixingBowl.celebrate(); },
                .onGone = [this] { stirring.bringIn(); }}};

  DoughStirring stirring{*this,
                         mixingBowl,
                         {.ingredients = {flourLayer, waterLayer},
                          .doughLayer = doughLayer,
                          .doughBall = doughBall,
                          .kneading = kneading}};
};

}  // namespace

std::unique_ptr<Step> makeDoughStep(ActivityView& view, DoughStirring::Kneading kneading) {
  return std::make_unique<DoughStep>(view, kneading);
}

}  // namespace cookplay
