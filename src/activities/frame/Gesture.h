// One thing that the finger can do in a step: carry a tool, stir, crank, tap. A step offers gestures in turn, and the
// one that is picked gets the touch. Points are in the view's space. A gesture must not outlive its step.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "state/Sounds.h"

namespace cookplay {

class Step;

class Gesture {
 public:
  Gesture(const Gesture&) = delete;
  Gesture& operator=(const Gesture&) = delete;
  virtual ~Gesture() = default;

 protected:
  enum class ToolState {
    Idle,      // It can be picked, while it is offered.
    Dragging,  // It gets the moves and the end of the touch.
    Busy,      // A timeline runs, or its work is done. Nothing can be picked until it is idle or something is offered.
  };

  explicit Gesture(Step& step) : step(step) {}

  virtual bool isPickedBy(Point touch) const = 0;
  // Empty for none.
  virtual std::string_view pickSound() const { return sfx::pick; }
  // By now the pick has sounded, the hint has stopped and the state is Dragging.
  virtual void picked(Point touch) = 0;
  virtual void dragged(Point /*touch*/) {}
  // By now the state is Busy.
  virtual void released() {}

  Step& step;
  ToolState toolState = ToolState::Idle;

 private:
  friend class GestureSet;
};

// The gestures that are on offer, of which one at a time is in hand. It owns none of them.
class GestureSet {
 public:
  // In place of those offered before. Where two could take a touch, the earlier does.
  void offer(std::vector<Gesture*> gestures);

  // True if a gesture was picked.
  bool touchBegan(Point touch);
  void touchMoved(Point touch);
  void touchEnded();

 private:
  bool isDragging() const { return inHand && inHand->toolState == Gesture::ToolState::Dragging; }

  std::vector<Gesture*> offered;
  Gesture* inHand = nullptr;
};

}  // namespace cookplay
