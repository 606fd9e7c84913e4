// The panda is fed six fries. Salting and dipping them is for fun, and changes nothing.
#include "activities/fries/FryFeeding.h"
#include "activities/fries/SaltBottles.h"
#include "activities/fries/Steps.h"

namespace cookplay::fries {
namespace {

class EatingStep final : public Step {
 public:
  // The plate and its fries move as one, because both wait 1 s and travel for 0.4 s; only the
  // plate makes the sound. The sauce starts to grow at 1.4 s, when they have arrived.
  explicit EatingStep(ActivityView& view) : Step(view) {
    eater.sitDown();
    eater.askForFood(2s);
    potatoPlate->run(wait(1s), slideIn(0.4s));
    friesServing->run(wait(1s), glideIn(0.4s));
    sauceBowl->run(wait(1.4s), growIn(0.3s));
    offer(feeding);
  }

  void touchBegan(Point touch) override {
    // The bottles have the first claim on a touch, so a finger that takes one never picks up a fry
    // as well.
    if (!saltBottles.touchBegan(touch)) Step::touchBegan(touch);
  }

  void touchMoved(Point touch) override {
    saltBottles.touchMoved(touch);
    // The gestures ignore moves and ends while none of them is being dragged, so passing these on
    // is harmless when a bottle has the touch.
    Step::touchMoved(touch);
  }

  void touchEnded(Point touch) override {
    saltBottles.touchEnded();
    Step::touchEnded(touch);
  }

 private:
  void finishMeal() {
    saltBottles.putAway();
    finishDish();
  }

  Eater eater{*this};
  Sprite* potatoPlate =
      addProp("potato_Plate.png", {.at = offRight(design(512, 210)), .z = 5, .scale = servingScale()});
  Sprite* friesServing =
      addProp("Plate_French_Fries_fried_2.png", {.at = offRight(design(512, 215)), .z = 5, .scale = servingScale()});
  Sprite* sauceBowl = addProp("frenchfries_Sauce.png", {.at = design(773, 200), .z = 5, .scale = 0});
  SaltBottles saltBottles{*this, *friesServing};

  // Declared after the eater, the fries and the sauce, since members are built in this order and
  // the setup refers to them.
  FryFeeding feeding{
      *this,
      {.eater = eater, .friesServing = *friesServing, .sauceBowl = *sauceBowl, .onAllEaten = [this] { finishMeal(); }}};
};

}  // namespace

std::unique_ptr<Step> makeEatingStep(ActivityView& view) { return std::make_unique<EatingStep>(view); }

}  // namespace cookplay::fries
