// The served noodles and the toppings that lie on them, on a layer that can be moved to the table as one. It must not
// outlive its step.
#pragma once

#include <vector>

#include "activities/frame/Step.h"

namespace cookplay::noodles {

class NoodlePlate {
 public:
  struct Topping {
    int kind;        // 1 to 6.
    Sprite* sprite;  // Hidden while it is on the stick, and once it is eaten.
  };

  NoodlePlate(Step& step, int sauce);

  // Where a topping must be let go, while the plate is in the kitchen.
  Rect dropRect() const;
  void addTopping(int kind, Point place);
  const std::vector<Topping>& toppings() const { return placedToppings; }

  void moveToTable();

  const Sprite& noodles() const { return *saucedNoodles; }
  // Shrinks or regrows the heap to what is left of it after that many helpings.
  void showHelpingsTaken(int helpings);

  static constexpr int helpingCount = 4;

 private:
  Layer* plateLayer;
  Sprite* saucedNoodles = nullptr;
  Emitter* smokeEmitter = nullptr;
  std::vector<Topping> placedToppings;
};

}  // namespace cookplay::noodles
