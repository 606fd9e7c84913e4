// The bowl of batter and its spoon. A tap dips the spoon and the next touch carries it; let go too early, it stays
// full. From the wrapper's first dot on it works by itself. It must not outlive its step or the wrapper.
#pragma once

#include "activities/frame/DragTool.h"
#include "activities/frame/Tap.h"
#include "activities/springroll/Wrapper.h"

namespace cookplay::springroll {

class BatterSpoon {
 public:
  // `onGone` runs when all four dots have fallen, and the bowl has left.
  BatterSpoon(Step& step, const Wrapper& wrapper, Closure onGone);

  // After the delay the bowl comes down from above the screen, and the spoon appears in it.
  void bringIn(Seconds delay);

 private:
  void dip();
  bool isAtFirstDot() const;
  void dotWrapper();
  Action dropDot(int index, Seconds flight, Point place, int batterLeft);

  Step& step;
  const Wrapper& wrapper;
  Closure onGone;
  Sprite* bowlBack;
  Sprite* saltSpoon;
  Sprite* saltSpoonItem1;  // The batter in it.
  Tap emptySpoon;
  DragTool fullSpoon;
};

}  // namespace cookplay::springroll
