// From the top of the pile down, each wrapper gets a spoonful of vegetables, and a tap folds it into a momo that flies
// to the serving plate.
#include "activities/common/WrapperMachineStep.h"
#include "activities/frame/Tap.h"
#include "activities/momos/FillingSpoon.h"
#include "activities/momos/Momos.h"
#include "activities/momos/Steps.h"

namespace cookplay::momos {
namespace {

// wrapper() and plateMomo() derive their indices from the same counter, so unequal counts would
// send one of them out of range.
static_assert(wrapperCount == momosOnPlate);

// One counter, fillIndex, leads through the rounds. The spoon's callback fills the wrapper, a tap
// folds it, and the landing of the momo lowers the counter and invites the spoon again, or ends
// the step.
class FillingStep final : public Step {
 public:
  explicit FillingStep(ActivityView& view) : Step(view) {
    wrapperPlate->run(wait(1s), slideIn(0.3s));
    // The plate waits 1 s and slides for 0.3 s, so the wrappers appear just as it comes to rest.
    for (Sprite* roll : rollSprites) roll->run(wait(1.3s), fadeIn(0.1s));
    vegBowl->run(wait(1.3s), slideIn(0.3s));
    servingPlate->run(wait(1.6s), slideIn(0.3s));
    spoon.invite(wrapper(), 1.4s);
  }

 private:
  SixMomos addWrappers() {
    SixMomos pile{};
    for (int index = 0; index < wrapperCount; ++index) {
      pile.at(index) = addProp(wrapperPicture, {.at = wrapperPlace(index), .opacity = transparent});
    }
    return pile;
  }

  // With six wrappers, the first round takes roll 5 and plate place 0, and the last takes roll 0
  // and plate place 5.
  Sprite& wrapper() const { return *rollSprites.at(fillIndex - 1); }
  Sprite& plateMomo() const { return *plateMomos.at(momosOnPlate - fillIndex); }

  void fill() {
    // The vegetables are added to the wrapper itself, so they vanish with it when fold() hides it.
    addCentred(wrapper(), "Momo_Veg.png", {.opacity = transparent})->run(fadeIn(0.1s));
    offer(foldingTap);
    hintTap(0.3s, wrapper().position() + Point{5, -25});
  }

  void fold() {
    fillEmitter->setPosition(wrapper().position());
    fillEmitter->restart();
    wrapper().setVisible(false);
    // This momo exists for the flight alone. The one on the plate is shown before it removes
    // itself, so there is no gap between them.
    Sprite* const foldedMomo = addProp(paleMomo, {.at = wrapper().position() + Point{0, 10}, .z = 4});
    foldedMomo->run(
        wait(0.2s),
        moveTo(0.5s, plateMomo().position()),
        [this] { OnMomoFolded(); },
        removeSelf());
  }

  void OnMomoFolded() {
    plateMomo().setVisible(true);
    // Stops at 1, because at 0 wrapper() would ask for index -1. The plate's momo is shown first,
    // while the counter still names its place.
    if (fillIndex == 1) {
      sendPlateOff();
    } else {
      --fillIndex;
      spoon.invite(wrapper(), 1s);
    }
  }

  void sendPlateOff() {
    constexpr Point offScreen{700, 0};
    servingPlate->run(wait(0.5s), sound(sfx::slide), moveBy(0.5s, offScreen));
    // The momos are not part of the plate's sprite, so they repeat its wait and its move. All have
    // left after 1 s, before the step finishes at 1.2 s.
    for (Sprite* momo : plateMomos) momo->run(wait(0.5s), moveBy(0.5s, offScreen));
    finishStepAfter(1.2s);
  }

  Sprite* wrapperPlate = addProp(platePicture, {.at = offLeft(wrapperPlatePlace())});
  Sprite* servingPlate = addProp(platePicture, {.at = offRight(servingPlatePlace())});
  SixMomos rollSprites = addWrappers();
  SixMomos plateMomos = addPlateMomos(view(), paleMomo, {.scale = layoutScale(), .visible = false});
  Sprite* vegBowl = addProp("Momos_Bowl.png", {.at = offRight(design(760, 310)), .z = 5});
  FillingSpoon spoon{*this, *vegBowl, [this] { fill(); }};
  Emitter* fillEmitter = addEmitter("success.plist", {.at = ParkedPosition, .z = 10});

  // The hit test looks up wrapper() at each touch, so this one tap serves every round.
  Tap foldingTap{*this,
                 {.hits = [this](Point) { return isTouched(wrapper()); },
                  .sound = "decoration_sprinkle.mp3",
                  .onTap = [this] { fold(); }}};

  int fillIndex = wrapperCount;  // The wrappers that are left, of which the top one is next.
};

}  // namespace

std::unique_ptr<Step> makeFillingStep(ActivityView& view) { return std::make_unique<FillingStep>(view); }

}  // namespace cookplay::momos
