// A crank pushes the potato through a cutter, and two portions of raw fries drop onto a plate.
#include <algorithm>
#include <array>

#include "activities/common/Crank.h"
#include "activities/fries/Steps.h"

namespace cookplay::fries {
namespace {

// A count of 80 or 160 starts an output, while 79 or 81 does not. A multiple reached while the
// output sprite is still running is passed over, and the next chance comes 80 moves later.
constexpr int movesPerOutput = 80;
constexpr Seconds feedTime = 0.15s;

// The crank's move count drives everything here. Each reported turn rotates the gear, feeds the
// potato and now and then starts an output; the second output to land ends the step.
class MachineStep final : public Step {
 public:
  explicit MachineStep(ActivityView& view) : Step(view) {
    potatoPlate->run(wait(1s), slideIn(0.6s));
    offer(crank);
  }

 private:
  // The gear copies the handle's angle on every report, but the potato is fed only when its last
  // feed has ended, so fast cranking cannot stack moves on it.
  void turn(int crankMoveCount) {
    gear->setRotation(machineHandle->rotation());
    if (!potato->isRunning()) feedPotato();
    if (crankMoveCount % movesPerOutput == 0 && !machineOutput->isRunning()) startOutput();
  }

  // The width falls by 0.03 a feed and is held at zero: 0.02 becomes 0, not a negative scale that
  // would mirror the picture. At zero the feeding stops, but turn() can still start outputs.
  void feedPotato() {
    // Slow cranking feeds more often than the potato lasts.
    const Scale left = potato->scale();
    if (left.x > 0) push(4.5, {std::max(0.0, left.x - 0.03), left.y});
  }

  // The potato moves as it shrinks, so that its end stays at the cutter.
  void push(double stroke, Scale potatoLeft) {
    pusher->run(moveBy(feedTime, {-stroke, 0}));
    potato->run(together(scaleTo(feedTime, potatoLeft), moveBy(feedTime, {-2.5, 0})));
  }

  void startOutput() {
    play("machine_noodles_out.mp3");
    machineOutput->run(fadeIn(0s), animate(0.2s, frames("potato_machine_ani_%d.png", 1, 4)), [this] { landOutput(); });
  }

  void landOutput() {
    machineOutput->run(fadeOut(0.2s));
    // The first landing shows portion 0 and leaves the count at 1, so the method returns early;
    // the second shows portion 1 and goes on. A third would index past the array.
    rawPortions[friesOutputs++]->run(fadeIn(0.2s));
    play(sfx::put);
    ToolComplete_Par(potatoPlate->position());
    if (friesOutputs < std::ssize(rawPortions)) return;
    // Whatever width is left goes at once, so the potato is used up even if few feeds were made.
    push(35.5, 0);
    crank.finish();
    finishStepAfter(1s);
  }

  Sprite* addPart(int number, const Placement& placement) {
    return addProp(numbered("potato_machine_part_%d.png", number), placement);
  }

  Sprite* addPortion(std::string_view picture) {
    return addProp(picture, {.at = design(290, 353), .opacity = transparent});
  }

  Sprite* base = addPart(1, {.at = design(732, 420)});
  Sprite* pusher = addPart(2, {.at = design(803, 479)});
  Sprite* gear = addPart(3, {.at = design(835, 474)});
  Sprite* gearbox = addPart(4, {.at = design(845, 448)});
  Sprite* machineHandle = addPart(5, {.at = design(847, 430), .anchor = Point{0.2, 0.47}});
  Sprite* cutter = addPart(6, {.at = design(570, 479)});
  Sprite* potato = addPart(7, {.at = design(652, 479)});
  Sprite* machineOutput = addProp("potato_machine_ani_1.png", {.at = design(430, 453), .z = 1, .opacity = transparent});
  Sprite* potatoPlate = addProp("potato_Plate.png", {.at = offLeft(design(295, 347))});
  std::array<Sprite*, 2> rawPortions{addPortion("Plate_French_Fries_1.png"), addPortion("Plate_French_Fries_2.png")};
  Sprite* crankGrip = machineHandle->add<Sprite>({.at = {142, 39}, .z = -100, .scale = 0.5}, "Potato_Waste.png");

  // Members are initialised in the order of declaration, so the crank has to stay below the handle
  // and the grip that it is given.
  Crank crank{*this,
              {.machineHandle = machineHandle,
               .crankGrip = crankGrip,
               .glowPlace = design(893, 435),
               .glowDelay = 1.6s,
               .onTurn = [this](int crankMoveCount) { turn(crankMoveCount); }}};

  int friesOutputs = 0;
};

}  // namespace

std::unique_ptr<Step> makeMachineStep(ActivityView& view) { return std::make_unique<MachineStep>(view); }

}  // namespace cookplay::fries
