// Toppings go onto the noodles in the kitchen; a tap on the done button then serves them, and the panda is fed.
#include "activities/noodles/FeedingStick.h"
#include "activities/noodles/Steps.h"
#include "activities/noodles/ToppingList.h"
#include "state/SharedState.h"

namespace cookplay::noodles {
namespace {

constexpr int kindChangesToServe = 3;

// Touches go to the topping list until the dish is served, and to the base step's gestures after
// that. The phase only moves forward.
class EatingStep final : public Step {
 public:
  explicit EatingStep(ActivityView& view) : Step(view) {}

  void touchBegan(Point touch) override {
    // This test must stay ahead of the next one. pressDone() sets Eating, so in the other order
    // the same touch would also reach the base step.
    if (phase == Phase::Eating) Step::touchBegan(touch);
    if (phase == Phase::ReadyToServe && doneButton->box().contains(touch)) pressDone();
  }

  void touchMoved(Point touch) override {
    if (phase == Phase::Eating) {
      Step::touchMoved(touch);
    } else if (!isGateClosed()) {
      toppingList.touchMoved(touch);
    }
  }

  void touchEnded(Point touch) override {
    if (phase == Phase::Eating) {
      Step::touchEnded(touch);
    } else {
      // Not gated like the moves are, so a topping in hand is let go even if the gate has closed
      // meanwhile.
      toppingList.touchEnded();
    }
  }

 private:
  enum class Phase { Garnishing, ReadyToServe, Eating };

  // The first topping counts as a change, so kinds 1, 2, 1 are enough.
  void countTopping(int kind) {
    if (kind == lastToppingKind) return;
    lastToppingKind = kind;
    // Testing for equality shows the button once: a fourth change makes the count 4 and returns
    // here.
    if (++toppingKindChanges != kindChangesToServe) return;
    phase = Phase::ReadyToServe;
    doneButton->setScale(layoutScale());
    doneButton->run(pulse(0.9));
  }

  void pressDone() {
    phase = Phase::Eating;
    play(sfx::buttonClick);
    doneButton->stopAllActions();
    doneButton->run(swell(0.2s, layoutScale(), 0.9), scaleTo(0.2s, 0));
    toppingList.leave();
    // The list needs about 0.2 + 0.7 = 0.9 s to leave, so it is gone before the plate moves at 1.5
    // s.
    holdInputDuring(wait(1.5s), [this] { serve(); });
  }

  void serve() {
    eater.sitDown(1s);
    eater.askForFood(0s);
    plate.moveToTable();
    offer(stick);
  }

  Sprite* doneButton = addButton("SettingItem_done.png", {.at = design(710, 700), .scale = 0});
  Eater eater{*this};
  NoodlePlate plate{*this, state().WhichSauce};
  // The list and the stick keep references to the plate, and the stick also to the eater, so both
  // are declared after them.
  ToppingList toppingList{*this, plate, [this](int kind) { countTopping(kind); }};
  FeedingStick stick{*this, plate, eater, state().WhichSauce};

  Phase phase = Phase::Garnishing;
  // Zero is no topping's kind, so the first topping differs from it and is counted.
  int lastToppingKind = 0;
  int toppingKindChanges = 0;
};

}  // namespace

std::unique_ptr<Step> makeEatingStep(ActivityView& view) { return std::make_unique<EatingStep>(view); }

}  // namespace cookplay::noodles
