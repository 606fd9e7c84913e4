// Three rolls are made, one after the other: batter is spread into a wrapper, which is filled, folded and laid on the
// small dish. The same dish brings the filling.
#include "activities/common/ServingSpoon.h"
#include "activities/springroll/BatterSpoon.h"
#include "activities/springroll/Folding.h"
#include "activities/springroll/Food.h"
#include "activities/springroll/Steps.h"

namespace cookplay::springroll {
namespace {

constexpr Seconds dishSlideTime = 0.5s;

// Each stage starts the next through a callback: batter, spreading, filling, folding, then the
// drag of the finished roll to the dish. `ResetValues` closes the loop, either by bringing the
// batter spoon back or by finishing the step after the third roll. Sprites are reused in each
// round, so whatever a stage hides, scales or moves must be restored before the next.
class WrappingStep final : public Step {
 public:
  explicit WrappingStep(ActivityView& view) : Step(view) { batterSpoon.bringIn(1s); }

 private:
  void SpreadWrapper() {
    wrapper.spread();
    // The filling comes only when the sheet has fully faded in.
    view().scheduleOnce(Wrapper::spreadTime, [this] { bringFilling(); });
  }

  void bringFilling() {
    ToolComplete_Par(Wrapper::place());
    background().stopAllActions();
    spoon.bringIn(*smallDish);
  }

  void scoopFilling() {
    spoon.tool().run(
        ServingSpoon::moveToDish(),
        [this] {
          // The filling shrinks to nothing here, and `ResetValues` gives it its scale back for the
          // next roll.
          smallDishFilling->run(scaleTo(0.2s, 0));
          doneSpoonFilling->run(fadeIn(0.2s));
          ToolComplete_Par(smallDish->position());
        },
        wait(0.21s),
        [this] { spoon.invite(); });
  }

  void layFilling() {
    play("puzzlePut.mp3");
    // Folding is the last link of the sequence, so no swipe is offered until the spoon has left
    // the wrapper.
    spoon.tool().run(
        ServingSpoon::moveAsIfHeldAt(design(520, 450)),
        [this] {
          wrapper.fill();
          doneSpoonFilling->run(fadeOut(0.2s));
          ToolComplete_Par(Wrapper::place());
        },
        wait(0.21s),
        spoon.tool().flyHome(),
        slideOut(),
        [this] { startFolding(); });
  }

  void startFolding() {
    smallDish->run(slideOut(dishSlideTime));
    folding.invite(0.5s);
  }

  void presentRoll() {
    // The dish returns with the rolls of earlier rounds, which were hidden while it carried the
    // filling. In the second round `rollsDone` is 1, so only index 0 is shown.
    for (int done = 0; done < rollsDone; ++done) dishRolls.at(done)->setOpacity(opaque);
    smallDish->run(slideIn(dishSlideTime));
    wrapper.rollBack();
    // The roll appears just as the sheet finishes moving back and vanishes at the same place. It
    // is offered before that, but `canPick` refuses it until it is opaque, and the hint waits 0.51
    // s for the same reason.
    finishedRoll->run(wait(Wrapper::rollBackTime), fadeIn(0s), [this] { ToolComplete_Par(Wrapper::place()); });
    offer(roll);
    hintAtRoll(0.51s);
  }

  void hintAtRoll(Seconds delay) {
    hint(delay, Wrapper::place() + fingertipToHand, placeOf(*smallDish) + fingertipToHand);
  }

  void layRollOnDish() {
    // After the jump the roll is hidden and its scale restored while nobody sees it. The wait of
    // 1.4 s covers the dish's exit, 0.8 s of waiting and 0.5 s of sliding, so `ResetValues`
    // changes the dish only when it is gone.
    roll.run(
        moveTo(0.2s, smallDish->position() + Point{10, 0}),
        together(scaleTo(0.5s, rollScale), jumpBy(0.5s, {}, 60)),
        fadeOut(0s),
        scaleTo(0s, layoutScale()),
        [this] { OnRollOnDish(); },
        wait(1.4s),
        [this] { ResetValues(); });
  }

  void OnRollOnDish() {
    dishRolls.at(rollsDone++)->setOpacity(opaque);
    ToolComplete_Par(smallDish->position());
    smallDish->run(wait(0.8s), slideOut(dishSlideTime));
  }

  void ResetValues() {
    if (rollsDone == rollCount) {
      finishStep();
      return;
    }
    for (Sprite* dishRoll : dishRolls) dishRoll->setOpacity(transparent);
    smallDishFilling->setScale(1);
    spoon.waitOffScreen();
    wrapper.clear();
    finishedRoll->setPosition(Wrapper::place());
    batterSpoon.bringIn(0s);
  }

  // The order counts here too: `batterSpoon` and `folding` take the wrapper, and `roll` copies the
  // `finishedRoll` pointer, so those must be initialised first.
  Wrapper wrapper{*this};
  BatterSpoon batterSpoon{*this, wrapper, [this] { SpreadWrapper(); }};
  Folding folding{*this, wrapper, [this] { presentRoll(); }};
  Sprite* finishedRoll = addProp(rawRoll, {.at = Wrapper::place(), .z = 5, .opacity = transparent});
  Sprite* smallDish = addSmallDish(*this);
  Sprite* smallDishFilling = smallDish->add<Sprite>({.at = dishFilling.place}, dishFilling.picture);
  Rolls dishRolls = addDishRolls(*smallDish, transparent);

  ServingSpoon spoon{
      *this,
      {.source = {.isReached = [this](const Rect& probe) { return probe.intersects(smallDish->box()); },
                  .bowlTarget = [this] { return placeOf(*smallDish); },
                  .onReached = [this] { scoopFilling(); }},
       .destination = {.isReached = [](const Rect& probe) { return probe.intersects(Wrapper::fillingSpot()); },
                       .bowlTarget = [] { return Wrapper::fillingSpot().centre(); },
                       .onReached = [this] { layFilling(); }}}};
  Sprite* doneSpoonFilling =
      spoon.sprite().add<Sprite>({.at = spoonFilling.place, .opacity = transparent}, spoonFilling.picture);

  DragTool roll{*this,
                {.sprite = finishedRoll,
                 .grip = {0, 70},
                 .canPick = [this] { return finishedRoll->opacity() == opaque; },
                 .hits = [this](Point) { return spotOn(*finishedRoll, 30).intersects(smallDish->box()); },
                 .onHit = [this] { layRollOnDish(); },
                 .onReturn = [this] { hintAtRoll(0s); }}};
  // Rolls laid on the dish so far, and so also the index of the next free place in `dishRolls`.
  int rollsDone = 0;
};

}  // namespace

std::unique_ptr<Step> makeWrappingStep(ActivityView& view) { return std::make_unique<WrappingStep>(view); }

}  // namespace cookplay::springroll
