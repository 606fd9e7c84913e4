// The paddle that washes the rice. A move that brings its head to the middle of the bowl is a stroke, unless the last
// one is still swishing; strokes add up over any number of grips. The finger works just under the panel's buttons, so
// they are hidden while the paddle is held. It waits to the right of the screen, and must not outlive its step.
#pragma once

#include "activities/frame/Cooldown.h"
#include "activities/frame/Gesture.h"

namespace cookplay::rice {

class RubTool final : public Gesture {
 public:
  static constexpr Seconds strokeTime = 1.56s;

  struct Setup {
    Rect target = {};
    Closure onStroke = {};
    Closure onWashed = {};  // After the last stroke, as the paddle sets off for home and from there to the left.
  };

  RubTool(Step& step, Setup setup);

  void bringIn();

 private:
  bool isPickedBy(Point touch) const override { return rubTool->box().contains(touch); }
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  Point handleHint() const;
  void stroke();
  Action putDown();

  Setup setup;
  Sprite* rubTool;
  Point homePosition;
  Cooldown swish;
  int riceCounter = 0;  // The strokes so far.
};

}  // namespace cookplay::rice
