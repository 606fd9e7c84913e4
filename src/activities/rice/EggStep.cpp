// Three eggs are cracked into the hot oil, scrambled, and spooned onto a dish.
#include "activities/common/OilBottle.h"
#include "activities/common/WokServing.h"
#include "activities/common/WokStirrer.h"
#include "activities/rice/EggDish.h"
#include "activities/rice/Steps.h"

namespace cookplay::rice {
namespace {

// Has to divide opaque without remainder, because beatEggs() tests for equality and would
// otherwise step past the end.
constexpr int mixPerStroke = 3;

class EggStep final : public Step {
 public:
  explicit EggStep(ActivityView& view) : Step(view) {
    // The tasks are taken in this order; a task such as the eggs' hands over by calling the wok's
    // carryOn().
    wok.cook({
        oil.pour(),
        eggs.crackAll(),
        stirrer.stir({.frames = frames("rv_p4_ani_mix_%d.png", 1, 7),
                      .blend = [this] { return beatEggs(); },
                      .onRound = [this] { wok.stopSizzling(); }}),
        serving.serve(),
        [this] { finishStep(); },
    });
  }

 private:
  // True once the eggs and the oil have wholly given way to the mix.
  bool beatEggs() {
    // Mix and ingredients cross-fade by the same amount. After ten calls the counter is 30: the
    // mix has opacity 30, the oil and the eggs have opaque - 30.
    stirCounter += mixPerStroke;
    kadaiMix->setOpacity(stirCounter);
    wok.oil().setOpacity(opaque - stirCounter);
    for (Sprite* egg : eggs.cracked()) egg->setOpacity(opaque - stirCounter);
    return stirCounter == opaque;
  }

  // The wok comes first because the tools below are built on it, and the mix comes before the
  // stirrer and the serving, which take a reference to it.
  Wok wok{*this, wokPace};
  Sprite* kadaiMix = wok.addContents("rv_p4_ani_mix_1.png", {.at = design(342, 415), .opacity = transparent});
  EggDish eggs{wok};
  // It is the bottle's box that has to reach the wok's side, not the finger. The sizzling begun
  // here lasts until the stirrer's onRound stops it.
  OilBottle oil{wok,
                {.hits = [this](Point) { return oil.sprite().box().intersects(spotAt(wok.side(), 30)); },
                 .onPoured = [this] { wok.startSizzling(); }}};
  WokStirrer stirrer{wok, *kadaiMix};
  WokServing serving{wok,
                     *kadaiMix,
                     {.dishPicture = "rv_p4_egg_dish.png",
                      .spoonPicture = "rv_p4_done_spoon.png",
                      .onDish = {"rv_p4_ani_mix_9.png", {121, 56}},
                      .onSpoon = {"rv_p4_done_spoon_item.png", {59, 51}},
                      .spoonfuls = 1}};
  int stirCounter = 0;  // The mix's opacity.
};

}  // namespace

std::unique_ptr<Step> makeEggStep(ActivityView& view) { return std::make_unique<EggStep>(view); }

}  // namespace cookplay::rice
