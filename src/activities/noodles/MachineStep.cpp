// A roll of dough jumps into the machine, and is cranked out as eight portions of noodles.
#include <algorithm>

#include "activities/common/Crank.h"
#include "activities/noodles/Steps.h"

namespace cookplay::noodles {
namespace {

constexpr int movesPerPortion = 30;
constexpr int portions = 8;
constexpr std::string_view plateFrames = "noddles_plate_ani_%d.png";

// Two opposite moves, so a shake that runs to its end leaves the sprite where it stood.
Action shake(Seconds eachWay) { return sequence(moveBy(eachWay, {-5, 0}), moveBy(eachWay, {5, 0})); }

// The crank passes its running count of moves to turn(), which feeds the dough by time but puts
// out noodles by count. The last portion leads to finishPlate(), which ends the step.
class MachineStep final : public Step {
 public:
  explicit MachineStep(ActivityView& view) : Step(view) {
    addCentred(*machineTopBack, "noddles_machine_topFront.png");
    // The roll is a child of machineTopBack, so the landing place is in that sprite's space, and
    // the roll shakes along with it.
    doughRoll->run(wait(1s), hopInto({108, 125}, 50), [this] { machineTopBack->run(repeat(3, shake(0.2s))); });
    offer(crank);
  }

 private:
  void turn(int crankMoveCount) {
    // The running shake doubles as a timer: moves that arrive before it ends feed no dough.
    if (!machineTopBack->isRunning()) feedDough();
    // Move 30 puts out portion 1, and move 8 * 30 = 240 puts out portion 8.
    if (crankMoveCount % movesPerPortion == 0) putOutPortion(crankMoveCount / movesPerPortion);
  }

  void feedDough() {
    // Slow cranking feeds more often than the roll lasts.
    const double smaller = std::max(0.0, doughRoll->scale().x - 0.01);
    doughRoll->run(together(moveBy(0.15s, {0, -2}), scaleTo(0.15s, smaller)));
    // Two ways of 0.075 s make 0.15 s, as long as the roll takes to sink and shrink, so one
    // feeding does not run into the next.
    machineTopBack->run(shake(0.075s));
    flourDustEmitter->restart();
  }

  void putOutPortion(int noodleOutputs) {
    play("machine_noodles_out.mp3");
    plateNoodles->setVisible(true);
    // Portions 1 to 7 only change the picture. The eighth finishes the crank, then shows frames 8
    // and 9 before the step ends.
    if (noodleOutputs < portions) {
      plateNoodles->setPicture(numbered(plateFrames, noodleOutputs));
      return;
    }
    crank.finish();
    plateNoodles->run(animate(0.15s, frames(plateFrames, 8, 9)), [this] { finishPlate(); });
  }

  void finishPlate() {
    // How far the roll has shrunk depends on the pace of cranking, so what is left of it is
    // removed here.
    doughRoll->setScale(0);
    flourDustEmitter->stop();
    ToolComplete_Par(noodlePlate->position());
    finishStep();
  }

  Sprite* noodleMachine = addProp("noddles_p1_Machine.png", {.at = design(420, 450), .z = 1});
  Sprite* machineHandle =
      addProp("noddles_rollerpart.png", {.at = design(240, 437), .z = 2, .anchor = Point{0.85, 0.42}});
  Sprite* machineTopBack = addProp("noddles_machine_topBack.png", {.at = design(378, 643), .z = 1});
  Sprite* doughRoll = machineTopBack->add<Sprite>({.at = {-800, 125}}, "Noodles_Roll.png");
  Sprite* noodlePlate = addProp("noddles_Plate.png", {.at = design(778, 345)});
  Sprite* plateNoodles = addProp(numbered(plateFrames, 1), {.at = design(768, 400), .z = 2, .visible = false});

  // The callbacks look up flourDustEmitter through this when they run, so it may be declared after
  // the crank.
  Crank crank{*this,
              {.machineHandle = machineHandle,
               .glowPlace = design(170, 430),
               .glowDelay = 1.5s,
               .onTurn = [this](int crankMoveCount) { turn(crankMoveCount); },
               .onRelease = [this] { flourDustEmitter->stop(); }}};

  Emitter* flourDustEmitter = addEmitter("FlourRoughParticle.plist", {.at = design(375, 690), .z = 5});
};

}  // namespace

std::unique_ptr<Step> makeMachineStep(ActivityView& view) { return std::make_unique<MachineStep>(view); }

}  // namespace cookplay::noodles
