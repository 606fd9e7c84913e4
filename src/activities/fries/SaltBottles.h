// The two bottles on the table, either of which can be shaken over the fries any number of times. They take touches
// apart from the step's own gestures, so that salting and feeding never wait for each other. They must not outlive
// their step.
#pragma once

#include <array>

#include "activities/common/SaltShaker.h"
#include "activities/frame/DragTool.h"

namespace cookplay::fries {

class SaltBottles {
 public:
  SaltBottles(Step& step, const Sprite& friesServing);

  // True if a bottle was picked.
  bool touchBegan(Point touch) { return !arePutAway && gestures.touchBegan(touch); }
  void touchMoved(Point touch) { gestures.touchMoved(touch); }
  void touchEnded() { gestures.touchEnded(); }

  // A bottle in the hand goes home, one that is being shaken finishes, and none can be picked again.
  void putAway();

 private:
  DragTool makeBottle(int saltKind, Point place, Seconds entryDelay);
  void offerBoth();
  void shake(DragTool& bottle);

  Step& step;
  const Sprite& friesServing;
  SaltShaker shaker;
  std::array<DragTool, 2> saltBottles;
  GestureSet gestures;
  bool arePutAway = false;
};

}  // namespace cookplay::fries
