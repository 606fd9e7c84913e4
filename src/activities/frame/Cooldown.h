// Lets a thing happen at most once in a period of game time: a stirring sound, a round of frames. It keeps time on a
// node of its own in the step's view, so it must not outlive the step.
#pragma once

#include "activities/frame/Step.h"

namespace cookplay {

class Cooldown {
 public:
  Cooldown(Step& step, Seconds period) : throttleNode(step.view().add<Node>({})), period(period) {}

  // True if the last period is over; a new one has then begun.
  bool tryStart() {
    if (throttleNode->isRunning()) return false;
    throttleNode->run(wait(period));
    return true;
  }

  void reset() { throttleNode->stopAllActions(); }

 private:
  Node* throttleNode;
  Seconds period;
};

}  // namespace cookplay
