// The plate beside the stove. Its momos are dragged into the pan one at a time, and jump back onto it when they are
// cooked. It waits to the right of the screen. It must not outlive its step or the pan.
#pragma once

#include <optional>

#include "activities/momos/MomoPan.h"

namespace cookplay::momos {

class MomoPlate final : public Gesture {
 public:
  // `onEmptied` runs as the last momo lands in the pan.
  MomoPlate(Step& step, MomoPan& pan, Closure onEmptied);

  // Slides in, offers the momos and hints at one.
  void bringIn();
  // Takes the momos back from the pan. `onServed` runs once for each, a while after it has landed.
  void serve(const Closure& onServed);

 private:
  bool isPickedBy(Point touch) const override;
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  std::optional<int> touchedMomo() const;
  Point slotInView(int index) const;
  void follow(Point touch);
  void dropIntoPan();
  void landInPan();

  MomoPan& pan;
  Closure onEmptied;
  Layer* plateLayer;
  Sprite* servingPlate;
  SixMomos plateMomos;
  Sprite* heldMomo;
  int selectedIndex = 0;
  int momoCount = 0;  // In the pan.
};

}  // namespace cookplay::momos
