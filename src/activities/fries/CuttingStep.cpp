// The knife takes four strips of peel off a potato. A tap turns the potato over for four more.
#include "activities/frame/Cooldown.h"
#include "activities/frame/DragTool.h"
#include "activities/frame/Tap.h"
#include "activities/fries/PotatoSlices.h"
#include "activities/fries/Steps.h"

namespace cookplay::fries {
namespace {

constexpr const char* knifeAtRest = "frenchfris_Knife_1.png";
constexpr const char* peeledPotato = "potato_full_2.png";
constexpr Point knifeEdge{0, 110};  // From the knife's middle.

// From the finger to the knife that it holds.
Point knifeGrip() { return design(0, 120); }

class CuttingStep final : public Step {
 public:
  explicit CuttingStep(ActivityView& view) : Step(view) {
    knife->run(wait(1.4s), slideIn());
    potato->run(wait(1s), sound(sfx::slide), fadeIn(0.4s), setPicture(peeledPotato));
    potato->scheduleOnce(1.35s, [this] { slices.showUncut(); });
    // The hand brings the knife's edge to where the cut of a strip begins; the arrow on the knife asks for the rest.
    hint(2s, hintPointOf(*knife), slices.cutStart() - knifeEdge - knifeGrip() + design(fingertipToHand));
    offer(knifeTool);
  }

 private:
  // Follows one move of the knife. True if it has cut the last strip of this face.
  bool cut() {
    cutSparkle->setPosition(knife->position() + knifeEdge);
    const Rect edge = toolProbe(cutSparkle->position());
    if (!slices.startCutAt(edge)) return false;
    KnifeAnimation();
    if (const Sprite* slice = slices.finishCutAt(edge)) {
      ToolComplete_Par(slice->position());
      ResetOpacity();
    } else if (slices.isStrokeSideways()) {
      ResetOpacity();
    }
    return slices.areAllCut();
  }

  void KnifeAnimation() {
    if (knife->isRunning()) return;
    knife->run(animate(0.1s, {"frenchfris_Knife_2.png", knifeAtRest}));
    cutSparkle->restart();
    if (cutSound.tryStart()) play("Cutting Potato.mp3");
  }

  // Gives up the stroke that is under way.
  void ResetOpacity() {
    slices.undoStartedCuts();
    knife->stopAllActions();
    knife->setPicture(knifeAtRest);
  }

  void finishFace() {
    knifeTool.run(knifeTool.flyHome());
    if (potatoFlipped) {
      finishStepAfter(1.5s);
      return;
    }
    flipHint->setVisible(true);
    flipHint->run(
        forever(animate(0.7s, {"potato_flip_effect_1.png", "potato_flip_effect_2.png", "potato_flip_effect_1.png"})));
    offer(potatoTap);
  }

  void flipPotato() {
    potatoFlipped = true;
    flipHint->stopAllActions();
    flipHint->setVisible(false);
    ToolComplete_Par(potato->position());
    potato->run(animate(0.2s, frames("potato_flip_ani_%d.png", 1, 3)), wait(0.2s), setPicture(peeledPotato), [this] {
      slices.showUncut();
      offer(knifeTool);
    });
  }

  Sprite* choppingBoard = addProp("Chopping_Board.png", {.at = design(485, 400)});
  Sprite* knife = addProp(knifeAtRest, {.at = offRight(design(780, 415)), .z = 5});
  Sprite* potato = addProp("potato_full_1.png", {.at = design(480, 440), .opacity = transparent});
  PotatoSlices slices{*this};
  Sprite* flipHint = addProp("potato_flip_effect_1.png", {.at = design(480, 440), .z = 7, .visible = false});
  Emitter* cutSparkle = addEmitter("starsFlyingPotato.plist", {.at = ParkedPosition, .z = 7});

  DragTool knifeTool{*this,
                     {.sprite = knife,
                      .grip = knifeGrip(),
                      .hits = [this](Point) { return cut(); },
                      .onHit = [this] { finishFace(); },
                      .onRelease = [this] { ResetOpacity(); }}};
  Tap potatoTap{*this, {.node = potato, .onTap = [this] { flipPotato(); }}};

  Cooldown cutSound{*this, 1.07s};
  bool potatoFlipped = false;
};

}  // namespace

std::unique_ptr<Step> makeCuttingStep(ActivityView& view) { return std::make_unique<CuttingStep>(view); }

}  // namespace cookplay::fries
