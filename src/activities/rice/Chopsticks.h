// The chopsticks that appear under a finger on the rice, and carry one bite to the eater. Let go too early, they
// vanish. They must not outlive their step or the eater.
#pragma once

#include "activities/frame/Eater.h"

namespace cookplay::rice {

class Chopsticks final : public Gesture {
 public:
  struct Setup {
    Sprite* riceBowlRice = nullptr;  // Shrinks and sinks with each bite, to nothing that could be touched.
    Closure onBiteDone = {};         // They are busy until the step offers them anew.
  };

  Chopsticks(Step& step, Eater& eater, Setup setup);

  bool isBowlEmpty() const;

 private:
  bool isPickedBy(Point) const override { return step.isTouched(*setup.riceBowlRice); }
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  void follow(Point touch);
  void feed();
  void showBite();
  void OnBiteDone();

  Eater& eater;
  Setup setup;
  Sprite* chopsticks;
  int riceCounter = 0;  // The bites so far.
};

}  // namespace cookplay::rice
