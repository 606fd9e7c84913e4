/*
 * Makes six wrappers from the turns of a crank. The crank reports its move count to `turn`, which
 * sinks the dough and calls `makeWrapper` at multiples of `movesPerWrapper`. A sprite flies from
 * an outlet to the plate, and on landing it is replaced by a still one in the pile. Made and
 * landed wrappers are counted apart, because the crank stops at the last one made but the step
 * ends at the last one landed.
 */
#include "activities/common/WrapperMachineStep.h"

#include <array>

#include "activities/common/Crank.h"

namespace cookplay {
namespace {

constexpr int movesPerWrapper = 40;
constexpr std::array<Point, 3> outlets{{{504, 451}, {506, 478}, {507, 512}}};
constexpr double deepestDough = 40;  // Slow cranking would otherwise sink it out through the hopper's foot.

Point outletPlace(int outlet) { return design(outlets.at(outlet)); }

class WrapperMachineStep final : public Step {
 public:
  WrapperMachineStep(ActivityView& view, const WrapperMachine& machine) : Step(view), celebrates(machine.celebrates) {
    for (int wrapper = 0; wrapper < wrapperCount; ++wrapper) {
      rollSprites.push_back(addProp(machine.wrapperPicture, {.at = wrapperPlace(wrapper), .opacity = transparent}));
      // Only the first three passes add an outlet sprite, each right after the pile's wrapper at
      // the same place, which gives the drawing order described below.
      if (wrapper < std::ssize(outlets)) addOutletRoll(wrapper, machine);
    }
    holdInput(2s);
    dough->run(wait(1s), hopInto(doughPlace, 60));
    wrapperPlate->run(wait(1s), slideIn(0.6s));
    offer(crank);
  }

 private:
  Sprite* addPart(int part, const Placement& placement) {
    return addProp(numbered("momos_machine_part_%d.png", part), placement);
  }

  // At the pile's z, a wrapper from this outlet lands on the one it flies to, and under those above that.
  void addOutletRoll(int outlet, const WrapperMachine& machine) {
    outletRolls.push_back(
        addProp(machine.wrapperPicture,
                {.at = outletPlace(outlet), .z = machine.outletZ, .scale = 0, .anchor = Point{1, 0.6}}));
  }

  void turn(int crankMoveCount) {
    cog->setRotation(handle->rotation());
    // One sinking of 0.5 runs at a time, however fast the crank turns. Reaching a depth of 40
    // takes 80 of them, or at least 12 seconds. The check for a running action also leaves the hop
    // into the machine undisturbed.
    if (!dough->isRunning() && dough->position().y > doughPlace.y - deepestDough) dough->run(moveBy(0.15s, {0, -0.5}));
    if (crankMoveCount % movesPerWrapper == 0) makeWrapper();
  }

  // Both rounds of wrappers fly to the places of the first three.
  void makeWrapper() {
    // The six wrappers use outlets 0, 1, 2, 0, 1, 2.
    const int outlet = wrappersMade % static_cast<int>(outlets.size());
    if (++wrappersMade == wrapperCount) {
      // Locked at once, so that no seventh wrapper can start while the sixth is still flying.
      crank.lock();
      dough->setVisible(false);
    }
    play("machine_noodles_out.mp3");
    // The sprite ends at scale 0 back at its outlet, ready for the second round.
    outletRolls.at(outlet)->run(scaleTo(0.5s, layoutScale()),
                                together(jumpBy(0.5s, {}, layoutY(30)), moveTo(0.5s, wrapperPlace(outlet))),
                                scaleTo(0s, 0),
                                placeAt(outletPlace(outlet)),
                                [this] { OnWrapperOut(); });
  }

  void OnWrapperOut() {
    // The pile fills from the bottom in order of landing. Wrappers 3 to 5 appear at their own
    // places, though the flying sprite went to 0 to 2.
    rollSprites.at(wrappersLanded)->run(fadeIn(0.1s));
    play(sfx::put);
    if (++wrappersLanded < wrapperCount) return;
    crank.finish();
    if (celebrates) ToolComplete_Par(wrapperPlate->position());
    finishStepAfter(1s);
  }

  bool celebrates;
  Point doughPlace = design(646, 585);

  // The parts are added in the order of these members, which puts the dough between the hopper's
  // back and front. `crank` must come after `handle` and `crankGrip`, whose values it takes.
  Sprite* body = addPart(1, {.at = design(727, 423)});
  Sprite* cog = addPart(2, {.at = design(825, 476)});
  Sprite* bearing = addPart(3, {.at = design(836, 449)});
  Sprite* handle = addPart(4, {.at = design(843, 436), .anchor = Point{0.2, 0.47}});
  Sprite* hopperBack = addPart(5, {.at = design(639, 579)});
  Sprite* dough = addPart(6, {.at = doughPlace + Point{700, 0}});
  Sprite* hopperFront = addPart(7, {.at = design(640, 579)});
  Sprite* crankGrip = handle->add<Sprite>({.at = {142, 39}, .z = -100, .scale = 0.5}, "Potato_Waste.png");
  Sprite* wrapperPlate = addProp("momos_Plate.png", {.at = offLeft(wrapperPlatePlace())});
  std::vector<Sprite*> rollSprites;
  std::vector<Sprite*> outletRolls;

  Crank crank{*this,
              {.machineHandle = handle,
               .crankGrip = crankGrip,
               .glowPlace = design(885, 435),
               .glowDelay = 1.6s,
               .onTurn = [this](int crankMoveCount) { turn(crankMoveCount); }}};

  int wrappersMade = 0;
  int wrappersLanded = 0;
};

}  // namespace

std::unique_ptr<Step> makeWrapperMachineStep(ActivityView& view, const WrapperMachine& machine) {
  return std::make_unique<WrapperMachineStep>(view, machine);
}

Point wrapperPlatePlace() { return design(285, 345); }

Point wrapperPlace(int wrapper) {
  // From the bottom up; an index outside 0 to 5 throws.
  constexpr std::array<Point, wrapperCount> pile{
      {{310, 339}, {302, 346}, {299, 351}, {264, 343}, {271, 351}, {281, 354}}};
  return design(pile.at(wrapper));
}

}  // namespace cookplay
