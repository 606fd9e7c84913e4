#include "activities/springroll/Folding.h"

#include <array>

namespace cookplay::springroll {
namespace {

enum class Way { Up, Sideways };

// Its points are on the drawing board. The hint runs along the arrow that the wrapper shows for the fold, whose head
// lies 124 units from its start: an upward hint that stopped short of 100 would show a swipe that does not fold.
struct Fold {
  Way way;
  Point foldStart;
  Point foldEnd;
};

constexpr std::array<Fold, 7> folds{{
    {Way::Up, {293, 241}, {299, 380}},
    {Way::Sideways, {451, 405}, {341, 405}},
    {Way::Sideways, {123, 405}, {234, 405}},
    {Way::Up, {299, 319}, {299, 443}},
    {Way::Up, {296, 378}, {296, 502}},
    {Way::Up, {297, 425}, {297, 549}},
    {Way::Up, {296, 479}, {296, 603}},
}};

constexpr double reach = 30;         // From a fold's start to a touch that begins it, along either axis.
constexpr double swipeLength = 100;  // An upward swipe must be longer.
constexpr double leftMargin = 100;   // Any move to the right of this x folds a side, whichever way it goes.

}  // namespace

Folding::Folding(Step& step, Wrapper& wrapper, Closure onRolled)
    : Gesture(step), wrapper(wrapper), onRolled(std::move(onRolled)) {}

void Folding::invite(Seconds hintDelay) {
  rollStage = 0;
  step.offer(*this);
  awaitSwipe(hintDelay);
}

void Folding::awaitSwipe(Seconds hintDelay) {
  const Fold& fold = folds.at(rollStage);
  toolState = ToolState::Idle;
  step.hint(hintDelay, design(fold.foldStart) + fingertipToHand, design(fold.foldEnd) + fingertipToHand);
}

bool Folding::isPickedBy(Point touch) const {
  return Rect::around(design(folds.at(rollStage).foldStart), {2 * reach, 2 * reach}).contains(touch);
}

void Folding::dragged(Point touch) {
  const bool counts = folds.at(rollStage).way == Way::Up ? touch.y - swipeStartY > swipeLength : touch.x > leftMargin;
  if (counts) ChangeSwipeTexture();
}

void Folding::ChangeSwipeTexture() {
  play("fold_t_shirt_1.mp3");
  wrapper.showFold(++rollStage);
  if (rollStage < std::ssize(folds)) {
    awaitSwipe(0s);
  } else {
    toolState = ToolState::Busy;
    onRolled();
  }
}

}  // namespace cookplay::springroll
