// The jug that is carried to a vessel, pours water there and leaves. It waits to the right of the screen. It must not
// outlive its step.
#pragma once

#include "activities/frame/DragTool.h"

namespace cookplay {

class WaterJug {
 public:
  static constexpr Seconds pourTime = 2s;

  enum class Exit {
    ByWayOfHome,           // It stands up, flies home and slides off from there.
    FromHomeLevelWithHit,  // It stands up and flies home, but slides off to the level where it hit.
    StillTilted,           // It slides off at once, level with where it hit.
  };

  // The defaults suit the mixing bowl.
  struct Setup {
    Point place = {};
    Point grip = design(-110, 0);  // While it is carried.
    Point hintTarget = {};
    Tilt tilt = {.upright = design(655, 552), .tipped = design(615, 540)};
    std::optional<Point> swingBack = {};  // Where it stands up again, if not where it began to tip.
    Point spout = design(468, 515);       // Where the water falls from.
    Exit exit = Exit::ByWayOfHome;
    std::optional<Seconds> homewardTime = {};  // After pouring, if not the dish's time for a return.
    std::function<bool(Point touch)> hits = {};
    Closure onPour = {};    // Lets the water appear in the vessel, over `pourTime`.
    Closure onPoured = {};  // Cuts the sound and praises.
    Closure onGone = {};
  };

  WaterJug(Step& step, Setup setup);

  Sprite& sprite() const { return *waterJug; }
  DragTool& tool() { return dragTool; }

 private:
  void pour();
  void startPouring();
  void stopPouring();
  Action leave();

  Setup setup;
  Sprite* waterJug;
  Emitter* waterEmitter;
  DragTool dragTool;
};

}  // namespace cookplay
