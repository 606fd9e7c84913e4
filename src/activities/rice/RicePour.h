// Rice that runs out of a bowl, which is tipped to the left, into a vessel. It must not outlive its step.
#pragma once

#include "activities/frame/Step.h"

namespace cookplay::rice {

class RicePour {
 public:
  struct Setup {
    Tilt tilt = {};
    Point spout = {};            // Where the grains fall from.
    Sprite* inBowl = nullptr;    // A child of the bowl. It slides to the lip and shrinks away.
    Sprite* inVessel = nullptr;  // Grows from scale 0.
    Closure onPoured = {};       // Cuts the sound and praises.
  };

  RicePour(Step& step, Setup setup);

  // The bowl's beats, from tipping over to standing upright again.
  Action tipAndPour();

 private:
  void start();
  void stop();

  Step& step;
  Setup setup;
  Emitter* riceSparkle;
};

}  // namespace cookplay::rice
