// The seven swipes that make a roll of the filled wrapper: its near corner up, both sides in, and four turns away from
// the child. Each needs a new touch, close to where the fold starts. It must not outlive its step or the wrapper.
#pragma once

#include "activities/springroll/Wrapper.h"

namespace cookplay::springroll {

class Folding final : public Gesture {
 public:
  Folding(Step& step, Wrapper& wrapper, Closure onRolled);

  // Offers the first fold, and hints at it after the delay.
  void invite(Seconds hintDelay);

 private:
  bool isPickedBy(Point touch) const override;
  std::string_view pickSound() const override { return {}; }
  void picked(Point touch) override { swipeStartY = touch.y; }
  void dragged(Point touch) override;
  void released() override { awaitSwipe(0s); }

  void awaitSwipe(Seconds hintDelay);
  void ChangeSwipeTexture();

  Wrapper& wrapper;
  Closure onRolled;
  int rollStage = 0;  // The folds that are done.
  double swipeStartY = 0;
};

}  // namespace cookplay::springroll
