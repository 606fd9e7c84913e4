// Everything meets in the wok: vegetables, then tofu and egg with the seasonings, and last the rice. Each lot is
// stirred in, and the fried rice is served.
#include "activities/common/ChilliBottle.h"
#include "activities/common/OilBottle.h"
#include "activities/common/SauceBottle.h"
#include "activities/common/SpiceSpoon.h"
#include "activities/common/VegetableDish.h"
#include "activities/common/WokServing.h"
#include "activities/common/WokStirrer.h"
#include "activities/rice/Steps.h"

namespace cookplay::rice {
namespace {

constexpr std::string_view mixFrames = "rv_p5_ani_mix_%d.png";
// This portion comes with the second lot, so the salt has to be queued after dish.add(2).
constexpr int eggPortion = 7;  // The salt is brought to it.

// A row holds the picture and place on the dish, the picture and place in the wok, and the
// particles. The rice has no particles and uses one picture for both. The order of the rows is the
// order of cooking, and the lots in the constructor take them from the top.
std::vector<VegetableDish::Portion> portions() {
  return {
      {"p1_srv_salad_dish2.png", {168, 104}, "rv_p5_kadai_item1.png", design(334, 417), "p1_srv_salad_par_2.plist"},
      {"rv_p5_salad_dish2.png", {176, 118}, "rv_p5_kadai_item2.png", design(342, 416), "rv_p5_salad_par_2.plist"},
      {"p1_soup_salad_dish1.png", {178, 110}, "rv_p5_kadai_item3.png", design(340, 420), "p1_soup_salad_par_1.plist"},
      {"p1_srv_salad_dish3.png", {175, 115}, "rv_p5_kadai_item4.png", design(335, 407), "p1_srv_salad_par_3.plist"},
      {"p1_srv_salad_dish4.png", {187, 114}, "rv_p5_kadai_item5.png", design(333, 418), "p1_srv_salad_par_4.plist"},
      {"rv_p5_salad_dish6.png", {174, 113}, "rv_p5_kadai_item6.png", design(334, 412), "rv_p5_salad_par_6.plist"},
      {"rv_p5_salad_dish7.png", {175, 115}, "rv_p5_kadai_item7.png", design(333, 439), "rv_p5_salad_par_7.plist"},
      {"rv_p5_salad_dish8.png", {175, 114}, "rv_p5_kadai_item8.png", design(328, 440), "rv_p5_salad_par_8.plist"},
      {"rv_p5_kadai_item_rice.png", {170, 120}, "rv_p5_kadai_item_rice.png", design(335, 430)},
  };
}

class FriedRiceStep final : public Step {
 public:
  explicit FriedRiceStep(ActivityView& view) : Step(view) {
    // The lots of 6, 2 and 1 use up the nine rows of portions(), so a change there needs a change
    // here. The stirs go on through the numbered mix pictures: 1 to 5, 6 to 10, then 11 as the
    // opening and 12 to 18.
    wok.cook({
        oil.pour(),
        dish.add(6),
        stirrer.stir({.frames = frames(mixFrames, 1, 5), .rounds = 3, .framesSkippedLater = 1}),
        dish.add(2),
        sauce.pour(),
        salt.season(),
        chilli.pour(),
        stirrer.stir({.frames = frames(mixFrames, 6, 10), .onRound = [this] { wok.soakUpOil(); }}),
        dish.add(1),
        stirrer.stir({.frames = frames(mixFrames, 12, 18), .opening = numbered(mixFrames, 11)}),
        serving.serve(),
        [this] { finishStep(); },
    });
  }

 private:
  // The tools are built on the wok, so it is declared first.
  Wok wok{*this, wokPace};
  Sprite* kadaiMix = wok.addContents(numbered(mixFrames, 1), {.at = design(337, 420), .opacity = transparent});
  VegetableDish dish{wok, portions(), 1};
  // The probe sits 50 above the finger and is held against the wok's whole box; the bottle's own
  // box plays no part.
  OilBottle oil{wok, {.hits = [this](Point touch) { return touchProbe(touch + Point{0, 50}).intersects(wok.box()); }}};
  // One stirrer and one mix sprite serve all three stirs, so the mix carries over from lot to lot.
  WokStirrer stirrer{wok, *kadaiMix};
  SauceBottle sauce{wok, {0, 60}};
  // The target's address is taken here, during initialisation, so dish has to be declared above
  // the salt.
  SpiceSpoon salt{wok, {.spices = {SpiceSpoon::salt}, .target = &dish.kadaiItem(eggPortion), .exitGate = 2s}};
  ChilliBottle chilli{wok};
  WokServing serving{wok,
                     *kadaiMix,
                     {.onDish = {"rv_p5_small_dish_rice.png", {110, 70}},
                      .onSpoon = {"rv_p5_done_spoon_masala.png", {54, 48}},
                      .loading = WokServing::Loading::Grows}};
};

}  // namespace

std::unique_ptr<Step> makeFriedRiceStep(ActivityView& view) { return std::make_unique<FriedRiceStep>(view); }

}  // namespace cookplay::rice
