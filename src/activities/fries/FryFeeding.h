// Carries the fries to the eater one at a time, by way of the sauce or not, until the plate is empty. It must not
// outlive its step or the eater.
#pragma once

#include "activities/frame/Eater.h"

namespace cookplay::fries {

class FryFeeding final : public Gesture {
 public:
  struct Setup {
    Eater& eater;
    Sprite& friesServing;
    const Sprite& sauceBowl;
    Closure onAllEaten;
  };

  FryFeeding(Step& step, Setup setup);

 private:
  bool isPickedBy(Point touch) const override;
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  void follow(Point touch);
  void dip();
  void feed();
  void showWhatIsLeft();
  void OnBiteDone();
  void readyNextFry();

  Setup setup;
  Sprite* heldFry;
  bool isDipped = false;
  int fryCount = 0;  // Those that have been eaten.
};

// Of the plate and of all that comes from it.
inline double servingScale() { return 0.85 * layoutScale(); }

}  // namespace cookplay::fries
