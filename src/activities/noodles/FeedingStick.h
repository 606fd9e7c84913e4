// The stick that carries the noodles to the eater, one helping or one topping at a time, and ends the dish once the
// plate is empty. It must not outlive its step, the plate or the eater.
#pragma once

#include <optional>

#include "activities/frame/Eater.h"
#include "activities/noodles/NoodlePlate.h"

namespace cookplay::noodles {

class FeedingStick final : public Gesture {
 public:
  FeedingStick(Step& step, NoodlePlate& plate, Eater& eater, int sauce);

 private:
  bool isPickedBy(Point touch) const override;
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  std::optional<NoodlePlate::Topping> touchedTopping() const;
  void follow(Point touch);
  void feed();
  void showBite();
  void finishBite();

  NoodlePlate& plate;
  Eater& eater;
  int sauce;
  Sprite* noodleStick;
  std::optional<NoodlePlate::Topping> pickedTopping;  // Without one, the stick carries noodles.
  int biteCount = 0;                                  // Helpings of noodles.
  int toppingsEaten = 0;
};

}  // namespace cookplay::noodles
