// The filling is stir-fried and seasoned in the wok, and then spooned onto the small dish.
#include "activities/common/ChilliBottle.h"
#include "activities/common/OilBottle.h"
#include "activities/common/SauceBottle.h"
#include "activities/common/SpiceSpoon.h"
#include "activities/common/VegetableDish.h"
#include "activities/common/WokServing.h"
#include "activities/common/WokStirrer.h"
#include "activities/springroll/Food.h"
#include "activities/springroll/Steps.h"
#include "engine/AssetFolder.h"

namespace cookplay::springroll {
namespace {

constexpr std::string_view mixFrames = "p1_srv_ani_mix_%d.png";

VegetableDish::Portion shreds(int number, Point onDish, Point inWok) {
  return {.dishPicture = numbered("p1_srv_salad_dish%d.png", number),
          .onDish = onDish,
          .wokPicture = numbered("p1_srv_kadai_item%d.png", number),
          .inWok = inWok,
          .fallingPieces = numbered("p1_srv_salad_par_%d.plist", number)};
}

std::vector<VegetableDish::Portion> portions() {
  return {shreds(1, {187, 110}, design(343, 420)),
          shreds(2, {168, 104}, design(342, 434)),
          shreds(3, {175, 115}, design(338, 429)),
          shreds(4, {187, 114}, design(339, 436))};
}

class FillingStep final : public Step {
 public:
  explicit FillingStep(ActivityView& view) : Step(view) {
    wok.cook({
        oil.pour(),
        vegetables.add(4),
        stirrer.stir({.frames = frames(mixFrames, 1, 5), .rounds = 3}),
        sauce.pour(),
        spices.season(),
        chilli.pour(),
        stirrer.stir({.frames = frames(mixFrames, 6, 10), .onRound = [this] { wok.soakUpOil(); }}),
        serving.serve(),
        [this] { finishStep(); },
    });
  }

 private:
  Wok wok{*this};
  Sprite* kadaiMix = wok.addContents("p1_srv_ani_mix_1.png", {.at = design(343, 438), .opacity = transparent});
  OilBottle oil{wok, {}};
  VegetableDish vegetables{wok, portions(), 0.9};
  WokStirrer stirrer{wok, *kadaiMix};
  SauceBottle sauce{wok};
  SpiceSpoon spices{wok, {.grip = {-30, 65}}};
  ChilliBottle chilli{wok};
  WokServing serving{
      wok,
      *kadaiMix,
      {.onDish = dishFilling, .onSpoon = spoonFilling, .afterScoop = WokServing::AfterScoop::StaysInHand}};
};

}  // namespace

std::unique_ptr<Step> makeFillingStep(ActivityView& view) { return std::make_unique<FillingStep>(view); }

}  // namespace cookplay::springroll
