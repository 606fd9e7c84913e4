// The small bowl of soup that is served beside a dish, with its spoon. Both pop up by themselves. It must not outlive
// its step or the eater.
#pragma once

#include "activities/common/SoupSpoon.h"

namespace cookplay {

class SideSoup {
 public:
  // `carriedZ` is the spoon's while it follows the finger. After `onFed` the spoon is busy until it is offered anew.
  SideSoup(Step& step, Eater& eater, int carriedZ, Closure onFed);

  // What the step offers.
  DragTool& tool() { return spoon.tool(); }

  // Whether enough has been drunk for the meal to end. More may be.
  bool isFinished() const { return spoon.spoonsFed() >= 4; }

 private:
  Sprite* soupBowl;
  Sprite* soupBowlSoup;
  Sprite* soupSpoon;
  SoupSpoon spoon;
};

}  // namespace cookplay
