// The wrapper on the counter: four dots of batter that are spread into a sheet, which is then filled and folded. It
// must not outlive its step.
#pragma once

#include <array>

#include "activities/frame/Step.h"

namespace cookplay::springroll {

class Wrapper {
 public:
  static constexpr Seconds spreadTime = 3s;
  static constexpr Seconds rollBackTime = 0.5s;

  explicit Wrapper(Step& step);

  static Point place() { return design(295, 410); }
  // What the spoon with the filling must touch.
  static Rect fillingSpot() { return {design(266, 345), designSize(66, 20)}; }
  // Clockwise from the left, and transparent until batter falls there.
  Sprite& creamDot(int index) const { return *creamDots.at(index); }

  // A hand goes round once, and the dots become the sheet.
  void spread();
  void fill();
  // Folds count from 1.
  void showFold(int fold);
  // The last fold leaves the roll at the sheet's far tip. It comes back to `place`, and vanishes there.
  void rollBack();
  // Ready for new batter.
  void clear();

 private:
  Sprite* addDot(Point point);

  Step& step;
  Sprite* wrapperBase;
  Sprite* wrapperSheet;
  std::array<Sprite*, 4> creamDots;
  Sprite* spreadHand;
};

}  // namespace cookplay::springroll
