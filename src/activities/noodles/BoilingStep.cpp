// The noodles go from the plate into the pot, and boil there.
#include "activities/frame/DragTool.h"
#include "activities/noodles/Steps.h"

namespace cookplay::noodles {
namespace {

constexpr Seconds boilTime = 15.05s;
constexpr int insidePot = 2;  // A z between the pot's back and its front.

// A single drop carries the whole step: the tool's hit starts one chain of actions, which ends by
// finishing the step.
class BoilingStep final : public Step {
 public:
  explicit BoilingStep(ActivityView& view) : Step(view) { noodles.invite(1s); }

 private:
  void dropIntoPot() {
    play("waterSplash.mp3");
    // The pot's own noodles are still hidden but already stand in place, so they serve as the
    // target.
    const Point pot = potNoodles->position();
    // The z changes between the two moves: at 4 the noodles pass over the pot's front, which has
    // 3, and at 2 they sink behind it. They are parked just before startBoil() shows the pot's
    // noodles instead.
    noodles.run(
        moveTo(0.2s, pot + Point{0, 100}),
        setZ(insidePot),
        moveTo(0.5s, pot + Point{0, 30}),
        park(),
        [this] { startBoil(); },
        wait(boilTime),
        stopAllEffects,
        [this] { finishStep(); });
  }

  void startBoil() {
    // This must come first, as it would silence the frying loop if it ran after it.
    stopAllEffects();
    playLooped(sfx::frying);
    potNoodles->setVisible(true);
    boilEmitter->restart();
    smokeEmitter->restart();
  }

  Sprite* stove = addProp("noddle_Stove.png", {.at = design(345, 375)});
  Sprite* potBack = addProp("noddle_Stovebowlback.png", {.at = design(350, 457)});
  Sprite* potFront = addProp("noddle_Stovebowlfront.png", {.at = design(350, 457), .z = 3});
  Sprite* potNoodles = addProp("Noodlesstove_In_Bowl.png", {.at = design(355, 445), .z = insidePot, .visible = false});
  Sprite* potWater = addProp("noddle_stovebowlWater.png", {.at = design(350, 450), .z = insidePot});
  Emitter* boilEmitter = addEmitter("effect_tuoba.plist", {.at = design(350, 455), .z = insidePot});
  Emitter* smokeEmitter = addEmitter("smoke1.plist", {.at = design(350, 455), .z = insidePot});
  Sprite* noodlePlate = addProp("noddles_Plate.png", {.at = design(778, 345), .z = 4});
  Sprite* plateNoodles = addProp("noddles_plate_ani_9.png", {.at = design(768, 400), .z = 4});

  // Declared after the props, because its setup reads plateNoodles and potBack, and members are
  // initialised in the order of declaration. The hit test ignores the finger and compares the
  // noodles' box with the water's.
  DragTool noodles{*this,
                   {.sprite = plateNoodles,
                    .grip = design(0, 90),
                    .hintTarget = potBack->position() + design(10, 10),
                    .hits = [this](Point) { return plateNoodles->box().intersects(potWater->box()); },
                    .onHit = [this] { dropIntoPot(); }}};
};

}  // namespace

std::unique_ptr<Step> makeBoilingStep(ActivityView& view) { return std::make_unique<BoilingStep>(view); }

}  // namespace cookplay::noodles
