// The spoon that comes out of the bowl of vegetables at a touch, full, and empties itself onto a wrapper. Let go before
// that, it vanishes. It must not outlive its step.
#pragma once

#include "activities/frame/Step.h"

namespace cookplay::momos {

class FillingSpoon final : public Gesture {
 public:
  // `onEmptied` runs as the filling leaves the spoon.
  FillingSpoon(Step& step, const Sprite& vegBowl, Closure onEmptied);

  // Offers the spoon for this wrapper alone, and hints at the way there after the delay.
  void invite(const Sprite& emptyWrapper, Seconds hintDelay);

 private:
  bool isPickedBy(Point touch) const override;
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  void follow(Point touch);

  const Sprite& vegBowl;
  Closure onEmptied;
  Sprite* vegSpoon;
  const Sprite* wrapper = nullptr;
};

}  // namespace cookplay::momos
