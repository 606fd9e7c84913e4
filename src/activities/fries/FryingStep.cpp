// Two portions are fried in turn, and lifted onto the plate with a strainer. Fries that are left in the oil burn, and
// the step starts over.
#include <array>

#include "activities/common/FryingPan.h"
#include "activities/frame/DragTool.h"
#include "activities/frame/Tap.h"
#include "activities/fries/Steps.h"

namespace cookplay::fries {
namespace {

// Unscoped, because the values serve as indices into the arrays of portions and tools.
enum Portion { First, Second };

constexpr const char* emptyStrainer = "potato_jaro_tool.png";
constexpr int abovePan = 5;  // A z.
constexpr Seconds slideTime = 0.6s;

// From the moment a portion meets the pan.
constexpr Seconds sunkTime = 0.7s;
// Between this and friedTime the pale fries fade out while the golden ones fade in, which takes
// 4.7 - 1.7 = 3 s.
constexpr Seconds browningTime = 1.7s;
constexpr Seconds friedTime = 4.7s;
constexpr Seconds burningTime = 15.2s;

Point strainerPlace() { return design(225, 460); }

Action bounce() { return repeat(2, swell(0.3s, layoutScale(), 1.05)); }

// Each portion goes through the same chain: its tool drops it into the oil, the strainer comes in,
// a tap lifts the fries, and a drag serves them. Each link offers the next gesture when its
// timeline ends. The first portion leads to fetchSecondPortion, the second to the end of the step.
// If no tap comes in time, the drop's own timeline starts the step over.
class FryingStep final : public Step {
 public:
  explicit FryingStep(ActivityView& view) : Step(view) {
    pan.smokeEmitter->restart();
    potatoPlate->run(wait(1s), slideIn(slideTime));
    for (Sprite* portion : rawPortions) portion->run(wait(1s), glideIn(slideTime));
    // The portions arrive at 1 s + 0.6 s, which is this delay.
    portionTools[First].invite(1.6s);
  }

 private:
  bool isOverOil(const Sprite& portion) const {
    const Size reach = designSize(60, 60);
    // Measures from a point 30 below the portion's position, which must come within 60 design
    // units of the middle of the oil on each axis.
    return Rect{portion.position() - Point{0, 30}, reach}.intersects(spotOn(*pan.kadaiOil, reach));
  }

  void dropIntoOil() {
    // Each portion is drawn to one side of its picture, as it lies on the plate.
    const Point landing = paleFries->position() + Point{portionIndex == First ? 40.0 : -40.0, 0};
    // This timeline is also the deadline: 0.2 + 0.3 + 15.05 = 15.55 s after the drop the step
    // starts over, unless liftFries stops it first.
    rawPortions[portionIndex]->run(
        moveTo(0.2s, landing + Point{0, 60}),
        setZ(FryingPan::inOil),
        together(moveTo(0.3s, landing), fadeOut(0.3s)),
        [this] { startSizzling(); },
        wait(15.05s),
        [this] { startOver(); });
    cook();
    potatoPlate->run(wait(sunkTime), slideOut(slideTime));
    // The second portion still lies on the plate during the first frying, so it has to leave along
    // with it.
    if (portionIndex == First) rawPortions[Second]->run(wait(sunkTime), glideOut(slideTime));
    bringStrainer();
  }

  void startSizzling() {
    // The sound loops until it is stopped by this id, in emptyPan or in startOver.
    fryingEffectId = playLooped(sfx::frying);
    pan.fryOilEmitter->restart();
  }

  void cook() {
    const Seconds browning = friedTime - browningTime;
    paleFries->run(wait(sunkTime), fadeIn(0s), wait(browningTime - sunkTime), fadeOut(browning));
    // Fully golden at 1.7 + 3 = 4.7 s, then unchanged for 10.5 s. At 15.2 s the offer is emptied,
    // so the strainer can no longer be tapped once the fries begin to burn.
    goldenFries->run(
        wait(browningTime),
        fadeIn(browning),
        wait(burningTime - friedTime),
        [this] { offer(); },
        fadeOut(0.5s));
    burntFries->run(wait(burningTime), fadeIn(0.5s));
  }

  void startOver() {
    stopEffect(fryingEffectId);
    restartStep(0.5s);
  }

  void bringStrainer() {
    // Needed for the second portion, since serving the first one sent the strainer off to the
    // right.
    strainer->setPosition(offLeft(strainerPlace()));
    strainer->run(wait(friedTime), slideIn(slideTime), [this] { offer(strainerTap); });
    // The hint starts at 4.7 + 0.6 = 5.3 s, when the strainer has arrived and can be tapped.
    hint(friedTime + slideTime, strainerPlace() + fingertipToHand, pan.kadaiOil->position());
  }

  void liftFries() {
    // Calls off the restart, the emptying of the offer and the burning. The pale fries need no
    // stop, as their timeline ended at 4.7 s, before the strainer could be tapped.
    for (Sprite* cooking : {rawPortions[portionIndex], goldenFries, burntFries}) cooking->stopAllActions();
    strainer->run(
        together(rotateTo(0.3s, 80), moveTo(0.3s, design(270, 495))),
        together(rotateTo(0.3s, 0), moveTo(0.3s, strainerPlace())),
        setPicture("potato_jaro_tool1.png"),
        [this] { emptyPan(); },
        [this] { bringPlateBack(); });
  }

  void emptyPan() {
    pan.fryOilEmitter->stop();
    stopEffect(fryingEffectId);
    // The stopped fries keep whatever opacity they had, so they are reset here for the next
    // portion.
    for (Sprite* stoveFries : {paleFries, goldenFries, burntFries}) stoveFries->setOpacity(transparent);
  }

  void bringPlateBack() {
    // The first portion was made transparent off screen, and now returns on the plate beside the
    // place of the second.
    if (portionIndex == Second) friedPortions[First]->run(fadeIn(0s), glideIn(slideTime));
    potatoPlate->run(slideIn(slideTime), [this] { offer(strainerTool); });
  }

  bool isOverPlate() const {
    return toolProbe(strainer->position() - Point{10, 50}).intersects({design(660, 335), designSize(220, 50)});
  }

  void serve() {
    Sprite* const served = friedPortions[portionIndex];
    served->run(fadeIn(0.1s));
    ToolComplete_Par(served->position());
    strainer->setPicture(emptyStrainer);
    // The target is worked out now, from where the finger held the strainer, and not from the spot
    // that placeAt puts it on first.
    strainer->run(placeAt(design(768, 382)), wait(0.1s), slideTo(slideTime, offRight(strainer->position())));
    if (portionIndex == First) {
      fetchSecondPortion();
      return;
    }
    potatoPlate->run(bounce());
    served->run(bounce(), wait(1.8s), [this] { finishStep(); });
  }

  void fetchSecondPortion() {
    friedPortions[First]->run(bounce(), glideOut(slideTime), fadeOut(0s));
    rawPortions[Second]->run(wait(1.8s), glideIn(slideTime));
    // The plate can slide back because it left by exactly one screen width: from x 770 it goes to
    // 1794, which placeOf turns into 770 again. The index changes only after that, together with
    // the offer, because the drop, the lifting and the serving all read it.
    potatoPlate->run(bounce(), slideOut(slideTime), slideIn(slideTime), [this] {
      portionIndex = Second;
      offer(portionTools[Second]);
    });
  }

  Sprite* addRaw(std::string_view picture) {
    return addProp(picture, {.at = offRight(design(765, 380)), .z = abovePan});
  }

  Sprite* addFried(std::string_view picture) {
    return addProp(picture, {.at = design(775, 384), .z = abovePan, .opacity = transparent});
  }

  Sprite* addStoveFries(std::string_view picture) {
    return addProp(picture, {.at = design(340, 472), .z = FryingPan::inOil, .opacity = transparent});
  }

  DragTool makePortionTool(Sprite* portion) {
    // Gestures cannot be copied, so the tool is built directly in the array that it is returned
    // to.
    return {*this,
            {.sprite = portion,
             .grip = design(0, 60),
             .hintTarget = pan.kadaiOil->position(),
             .hits = [this, portion](Point) { return isOverOil(*portion); },
             .onHit = [this] { dropIntoOil(); }}};
  }

  // Comes before the portion tools, whose hint target is read from the pan while they are built.
  FryingPan pan{*this, "potato_Stove.png"};
  Sprite* potatoPlate = addProp("potato_Plate.png", {.at = offRight(design(770, 375)), .z = abovePan});
  std::array<Sprite*, 2> rawPortions{addRaw("Plate_French_Fries_1.png"), addRaw("Plate_French_Fries_2.png")};
  std::array<Sprite*, 2> friedPortions{addFried("Plate_French_Fries_fried_1.png"),
                                       addFried("Plate_French_Fries_fried_2.png")};
  Sprite* paleFries = addStoveFries("stove_French_Fries_1.png");
  Sprite* goldenFries = addStoveFries("stove_French_Fries_2.png");
  Sprite* burntFries = addStoveFries("stove_French_Fries_3.png");
  Sprite* strainer = addProp(emptyStrainer, {.at = offLeft(strainerPlace()), .z = abovePan});

  std::array<DragTool, 2> portionTools{makePortionTool(rawPortions[First]), makePortionTool(rawPortions[Second])};
  Tap strainerTap{*this, {.node = strainer, .onTap = [this] { liftFries(); }}};
  DragTool strainerTool{*this,
                        {.sprite = strainer,
                         .grip = design(68, 150),
                         .hits = [this](Point) { return isOverPlate(); },
                         .onHit = [this] { serve(); }}};

  Portion portionIndex = First;
  EffectId fryingEffectId = EffectId::None;
};

}  // namespace

std::unique_ptr<Step> makeFryingStep(ActivityView& view) { return std::make_unique<FryingStep>(view); }

}  // namespace cookplay::fries
