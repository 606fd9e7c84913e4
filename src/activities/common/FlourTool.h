// Flour that is carried to the mixing bowl, pours there and leaves. It waits to the right of the screen. It must not
// outlive its step or the bowl.
#pragma once

#include "activities/common/MixingBowl.h"
#include "activities/frame/DragTool.h"

namespace cookplay {

class FlourTool {
 public:
  static constexpr Seconds pourTime = 2.08s;

  struct Setup {
    std::string_view restingPicture = "noddles_flour_tool_thumb.png";
    std::string_view carriedPicture = "noddles_flour_tool_move.png";
    Point place = {};
    Point spout = {};        // Where the flour falls from.
    Point probeOffset = {};  // From the finger to what must touch the bowl.
    Closure onPour = {};     // Lets the flour appear in the bowl, over `pourTime`.
    Closure onGone = {};
  };

  FlourTool(Step& step, MixingBowl& bowl, Setup setup);

  Sprite& sprite() const { return *flourTool; }
  DragTool& tool() { return dragTool; }

 private:
  bool isOverBowl(Point touch) const;
  void pour();
  void startPouring();
  void stopPouring();

  Step& step;
  MixingBowl& bowl;
  Setup setup;
  Sprite* flourTool;
  Sprite* flourPour;
  Emitter* flourEmitter;
  DragTool dragTool;
};

}  // namespace cookplay
