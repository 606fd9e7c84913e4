// The long spoon that carries food from one place to another. It loads only when empty and unloads only when full, and
// the hint leads to whichever is due: the hand takes the spoon by its handle, where the finger holds it, and goes where
// the finger must go for the spoon's bowl to reach the stop. Let go, it keeps its load. It waits off screen, and must
// not outlive its step.
#pragma once

#include <functional>

#include "activities/frame/DragTool.h"

namespace cookplay {

class ServingSpoon {
 public:
  // One end of the spoon's way.
  struct Stop {
    std::function<bool(const Rect& probe)> isReached = {};  // The probe is the spoon's bowl.
    // Where the hint leads the spoon's bowl, asked each time the hint is given. Without it, there is no hint.
    std::function<Point()> bowlTarget = {};
    Closure onReached = {};  // The spoon is busy until it is invited again.
  };

  struct Setup {
    std::string_view picture = "p1_srv_done_spoon.png";
    Stop source = {};
    Stop destination = {};
  };

  ServingSpoon(Step& step, Setup setup);

  // The load is a child of this.
  Sprite& sprite() const { return *doneSpoon; }
  DragTool& tool() { return dragTool; }

  // Offers the spoon alone, where it is or is sliding to, and hints at it after the delay.
  void invite(Seconds hintDelay = 0s);
  // Brings it in silently, alongside a dish that makes the sound, and invites.
  void bringIn(Sprite& dish, const HandOver& handOver = {});
  // Back to where it waited at first, wherever it has left the screen.
  void waitOffScreen();

  // --- Beats for its timeline.

  // To where it would be with the finger at this point.
  static Action moveAsIfHeldAt(Point touch);
  // Its bowl comes to the small dish.
  static Action moveToDish() { return moveAsIfHeldAt(design(890, 625)); }
  // Its bowl dips under something, and comes up with it.
  static Action dip(Closure atBottom);

 private:
  const Stop& nextStop() const { return spoonFull ? setup.destination : setup.source; }
  bool hasArrived() const;
  void arrive();
  void showHint(Seconds delay);

  Step& step;
  Setup setup;
  Sprite* doneSpoon;
  DragTool dragTool;
  bool spoonFull = false;
};

// The small dish that the spoon serves onto, off screen.
Sprite* addSmallDish(Step& step, std::string_view picture = "p1_srv_small_dish.png");

}  // namespace cookplay
