/*
 * Shows the wrapper with two sprites at one place, a base and a sheet above it, and changes the
 * sheet's picture as the work goes on. For each roll the calls come in the order `spread`, `fill`,
 * `showFold` for each fold, `rollBack` and `clear`. The sprites are reused, so `clear` has to undo
 * what the earlier calls changed.
 */
#include "activities/springroll/Wrapper.h"

#include "engine/AssetFolder.h"

namespace cookplay::springroll {
namespace {

constexpr std::string_view wrapperFrames = "p2_srv_wrapper_ani_%d.png";
constexpr int baseFrame = 1;
constexpr int spreadFrame = 2;
constexpr int filledFrame = 3;  // One frame for each fold follows.

constexpr int onCounter = 2;  // A z.

}  // namespace

Wrapper::Wrapper(Step& step)
    : step(step),
      wrapperBase(step.addProp(numbered(wrapperFrames, baseFrame), {.at = place(), .z = onCounter})),
      wrapperSheet(
          step.addProp(numbered(wrapperFrames, spreadFrame), {.at = place(), .z = onCounter, .opacity = transparent})),
      creamDots{addDot(design(137, 405)), addDot(design(292, 566)), addDot(design(451, 405)), addDot(design(293, 251))},
      spreadHand(step.addProp("Kwp_HandIndicate.png",
                              {.at = design(139, 388), .z = 4, .scale = 0.8 * layoutScale(), .opacity = transparent})) {
}

Sprite* Wrapper::addDot(Point point) {
  return step.addProp("p2_srv_wrapper_creamdot.png", {.at = point, .z = onCounter, .opacity = transparent});
}

void Wrapper::spread() {
  // Six moves of 0.5 s fill the 3 s of `spreadTime`. The hand's position is read while the
  // sequence is built, so the last move leads back to where it began.
  spreadHand->run(fadeIn(0.5s),
                  moveTo(0.5s, design(308, 564)),
                  moveTo(0.5s, design(458, 419)),
                  moveTo(0.5s, design(291, 244)),
                  moveTo(0.5s, spreadHand->position()),
                  fadeOut(0.5s));
  wrapperSheet->run(fadeIn(spreadTime));
  for (Sprite* dot : creamDots) dot->run(fadeOut(spreadTime));
  step.holdInputDuring(wait(0.5s), repeat(2, sound("drag.mp3"), wait(1.41s)));
}

void Wrapper::fill() {
  wrapperSheet->run(animate(0.1s, frames(wrapperFrames, spreadFrame, filledFrame)));
  wrapperBase->setOpacity(transparent);
}

// Fold 1 shows frame 4, and fold 7 shows frame 10.
void Wrapper::showFold(int fold) { wrapperSheet->setPicture(numbered(wrapperFrames, filledFrame + fold)); }

void Wrapper::rollBack() { wrapperSheet->run(moveBy(rollBackTime, {0, -150}), fadeOut(0s)); }

// The sheet's opacity is left alone: `rollBack` has made it transparent, and the next `spread`
// fades it in.
void Wrapper::clear() {
  wrapperBase->setOpacity(opaque);
  wrapperSheet->setPicture(numbered(wrapperFrames, spreadFrame));
  wrapperSheet->setPosition(place());
}

}  // namespace cookplay::springroll
