// The filling is stir-fried and seasoned in the wok, and then spooned onto the small dish.
#include "activities/common/ChilliBottle.h"
#include "activities/common/OilBottle.h"
#include "activities/common/SauceBottle.h"
#include "activities/common/ServingSpoon.h"
#include "activities/common/SpiceSpoon.h"
#include "activities/common/VegetableDish.h"
#include "activities/common/WokStirrer.h"
#include "activities/springroll/Food.h"
#include "activities/springroll/Steps.h"
#include "engine/AssetFolder.h"

namespace cookplay::springroll {
namespace {

constexpr std::string_view mixFrames = "p1_srv_ani_mix_%d.png";
constexpr int scoopsInWok = 2;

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
        [this] { spoon.bringIn(*smallDish); },
    });
  }

 private:
  double shareTaken() const { return static_cast<double>(scoopsTaken) / scoopsInWok; }

  void scoop() {
    ++scoopsTaken;
    spoon.tool().run(
        ServingSpoon::moveAsIfHeldAt(design(545, 515)),
        [this] {
          kadaiMix->run(scaleTo(0.2s, 1 - shareTaken()));
          doneSpoonFilling->run(fadeIn(0.2s));
          ToolComplete_Par(wok.position());
        },
        wait(0.21s),
        spoon.tool().followAgain());
  }

  void serve() {
    play("piecePlaced.mp3");
    spoon.tool().run(
        ServingSpoon::moveToDish(),
        [this] {
          smallDishFilling->run(scaleTo(0.2s, shareTaken()));
          doneSpoonFilling->run(fadeOut(0.2s));
          ToolComplete_Par(smallDish->position());
        },
        wait(0.21s),
        spoon.tool().flyHome(),
        [this] { OnFillingTripDone(); });
  }

  void OnFillingTripDone() {
    if (scoopsTaken < scoopsInWok) {
      spoon.invite();
    } else {
      spoon.tool().run(slideOut(), [this] { finishStep(); });
    }
  }

  Wok wok{*this};
  Sprite* kadaiMix = wok.addContents("p1_srv_ani_mix_1.png", {.at = design(343, 438), .opacity = transparent});
  OilBottle oil{wok, {}};
  VegetableDish vegetables{wok, portions(), 0.9};
  WokStirrer stirrer{wok, *kadaiMix};
  SauceBottle sauce{wok};
  SpiceSpoon spices{wok, {.grip = {-30, 65}}};
  ChilliBottle chilli{wok};
  Sprite* smallDish = addSmallDish(*this);
  Sprite* smallDishFilling = addDishFilling(*smallDish, 0);

  ServingSpoon spoon{
      *this,
      {.source = {.isReached = [this](const Rect& probe) { return probe.intersects(kadaiMix->box()); },
                  .hintTarget = wok.position() + design(10, 60),
                  .onReached = [this] { scoop(); }},
       .destination = {.isReached = [this](const Rect& probe) { return probe.intersects(smallDish->box()); },
                       .onReached = [this] { serve(); }}}};
  Sprite* doneSpoonFilling = addSpoonFilling(spoon.sprite());
  int scoopsTaken = 0;
};

}  // namespace

std::unique_ptr<Step> makeFillingStep(ActivityView& view) { return std::make_unique<FillingStep>(view); }

}  // namespace cookplay::springroll
