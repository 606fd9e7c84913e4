// The soup is cooked in the wok: vegetables are fried and seasoned, then thickened with batter and thinned with water.
#include "activities/common/ChilliBottle.h"
#include "activities/common/OilBottle.h"
#include "activities/common/SauceBottle.h"
#include "activities/common/SpiceSpoon.h"
#include "activities/common/VegetableDish.h"
#include "activities/common/WaterJug.h"
#include "activities/common/WokStirrer.h"
#include "activities/soup/BatterBowl.h"
#include "activities/soup/Steps.h"
#include "engine/AssetFolder.h"

namespace cookplay::soup {
namespace {

constexpr std::string_view mixFrames = "p1_kadai_ani_mix_%d.png";

VegetableDish::Portion portion(int number, Point onDish, Point inWok) {
  return {.dishPicture = numbered("p1_soup_salad_dish%d.png", number),
          .onDish = onDish,
          .wokPicture = numbered("p1_soup_kadai_item%d.png", number),
          .inWok = inWok,
          .fallingPieces = numbered("p1_soup_salad_par_%d.plist", number)};
}

std::vector<VegetableDish::Portion> portions() {
  return {portion(1, {178, 110}, design(330, 428)),
          portion(2, {174, 115}, design(349, 422)),
          portion(3, {177, 115}, design(349, 434)),
          portion(4, {180, 121}, design(345, 434)),
          portion(5, {180, 110}, design(355, 425)),
          portion(6, {175, 110}, design(322, 437))};
}

class KadaiStep final : public Step {
 public:
  explicit KadaiStep(ActivityView& view) : Step(view) {
    wok.cook({
        oil.pour(),
        vegetables.add(6),
        stirrer.stir({.frames = frames(mixFrames, 1, 7), .rounds = 3, .framesSkippedLater = 1, .rest = 0s}),
        sauce.pour(),
        spices.season(),
        chilli.pour(),
        batter.pour(),
        [this] { jug.tool().bringIn(wok.briskPace()); },
        stirrer.stir({.frames = frames(mixFrames, 8, 15)}),
        [this] { finishStep(); },
    });
  }

 private:
  void fillWithWater() {
    wok.receive(*kadaiWater);
    kadaiWater->run(wait(0.6s), scaleTo(1.4s, 0.9 * layoutScale()));
  }

  Wok wok{*this};
  Sprite* kadaiMix = wok.addContents("p1_kadai_ani_mix_1.png", {.at = design(343, 438), .opacity = transparent});
  OilBottle oil{wok, {}};
  VegetableDish vegetables{wok, portions(), 0.8};
  WokStirrer stirrer{wok, *kadaiMix};
  SauceBottle sauce{wok};
  SpiceSpoon spices{wok, {.grip = {-50, 50}}};
  ChilliBottle chilli{wok, ChilliBottle::Aim::Finger};
  BatterBowl batter{wok};
  Sprite* kadaiWater = wok.addContents("p1_soupview_kadai_water.png", {.at = design(338, 443), .scale = 0});

  WaterJug jug{*this,
               {.place = design(790, 440),
                .hintTarget = wok.side(),
                .tilt = {.upright = design(520, 590), .tipped = design(485, 610)},
                .spout = design(338, 585),
                .hits = [this](Point) { return jug.sprite().box().intersects(wok.box()); },
                .onPour = [this] { fillWithWater(); },
                .onPoured = [this] { wok.celebrate(); },
                .onGone = [this] { wok.carryOn(); }}};
};

}  // namespace

std::unique_ptr<Step> makeKadaiStep(ActivityView& view) { return std::make_unique<KadaiStep>(view); }

}  // namespace cookplay::soup
