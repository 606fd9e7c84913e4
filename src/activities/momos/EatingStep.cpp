// The panda is fed the six momos, steamed or fried, with or without a dip.
#include "activities/common/DippingStick.h"
#include "activities/momos/Momos.h"
#include "activities/momos/Steps.h"

namespace cookplay::momos {
namespace {

constexpr double tableScale = 0.8;  // Of the plate and its momos, times the layout's.

// The stick does the work of the step: it gets the eater, the bowls and the list of momos, and
// reports back through two callbacks, one to dress the stick and one after a bite.
class EatingStep final : public Step {
 public:
  explicit EatingStep(ActivityView& view) : Step(view) {
    momoStick->add<Sprite>({.at = {135, 35}}, "momos_stick_frontpart.png");
    eater.sitDown();
    eater.askForFood(1s, {-30, 0});
    offer(stick);
  }

 private:
  // The place is worked out from each momo's own size: one of 100 by 80 has its centre at (50, 40)
  // and gets (49, 38). It is called while `stick` is being initialised, so plateMomos must be
  // declared earlier.
  std::vector<DippingStick::Piece> pieces() const {
    std::vector<DippingStick::Piece> list;
    for (Sprite* momo : plateMomos) list.push_back({momo, {.at = momo->size().centre() - Point{1, 2}, .scale = 1.2}});
    return list;
  }

  void showOnStick(int sauce) {
    stickSauce->setVisible(sauce != noSauce);
    // Without a sauce the coat is just hidden and keeps its old picture, so sauceCoat() is never
    // asked for noSauce.
    if (sauce != noSauce) stickSauce->setPicture(sauceCoat(sauce));
  }

  void finishIfEaten() {
    // Runs after a bite, and does nothing while food is left on the plate.
    if (stick.isPlateEmpty()) finishDish();
  }

  Eater eater{*this};
  Sprite* servingPlate = addProp(platePicture, {.at = design(390, 200), .scale = tableScale * layoutScale()});
  SixMomos plateMomos = addPlateMomos(view(), cookedMomo(), {.at = {-250, -290}, .scale = tableScale * layoutScale()});
  SauceBowls sauceBowls{*this};
  Sprite* momoStick =
      addProp(isSteamed() ? "momos_stickuse_1.png" : "momos_stickuse_2.png", {.at = ParkedPosition, .z = 20});
  Sprite* stickSauce = momoStick->add<Sprite>({.at = {43, 37}, .visible = false}, sauceCoat(1));

  DippingStick stick{*this,
                     eater,
                     sauceBowls,
                     {.stick = momoStick,
                      .pieces = pieces(),
                      .keepsSauce = true,
                      .dressStick = [this](int, int sauce) { showOnStick(sauce); },
                      .onBiteDone = [this] { finishIfEaten(); }}};
};

}  // namespace

std::unique_ptr<Step> makeEatingStep(ActivityView& view) { return std::make_unique<EatingStep>(view); }

}  // namespace cookplay::momos
