// The bowl that dough and batter are mixed in, with the arrow that asks for stirring. It waits to the left of the
// screen. It must not outlive its step.
#pragma once

#include "activities/frame/Step.h"

namespace cookplay {

class MixingBowl {
 public:
  explicit MixingBowl(Step& step);

  // The back half, which carries the contents and the front half.
  Sprite& sprite() const { return *bowlBack; }

  // A layer of contents, over those added before. Its place is in the bowl's own space.
  Sprite* addContents(std::string_view picture, const Placement& placement);

  // Where the hand leads a tool: the bowl's right side.
  Point hintTarget() const;

  // Cuts the sound of the work that was just done in the bowl, and praises it.
  void celebrate();

  void showArrow(Seconds delay);
  void hideArrow();

 private:
  Step& step;
  Sprite* bowlBack;
  Sprite* stirArrow;
};

}  // namespace cookplay
