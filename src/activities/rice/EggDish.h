// The dish of three eggs, which are carried to the wok one at a time, in any order, and cracked there. It waits to the
// right of the screen, and must not outlive its wok.
#pragma once

#include <array>

#include "activities/common/Wok.h"

namespace cookplay::rice {

class EggDish final : public Gesture {
 public:
  using Eggs = std::array<Sprite*, 3>;

  explicit EggDish(Wok& wok);

  Wok::Task crackAll();

  // The eggs in the wok, in the order in which they arrive. They are transparent until then.
  const Eggs& cracked() const { return kadaiEggs; }

 private:
  bool isPickedBy(Point) const override { return touchedEgg() != nullptr; }
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  Sprite* addWholeEgg(Point onDish);
  Sprite* addCrackedEgg(Point inWok);
  Sprite* touchedEgg() const;
  void invite(Seconds hintDelay);
  Point eggHint() const;
  void crack();
  void finishEgg();

  Wok& wok;
  Sprite* dish;
  Eggs eggTools;
  Eggs kadaiEggs;
  Sprite* eggInHand;  // Is carried in place of the picked egg, which is hidden.
  Sprite* pickedEgg = nullptr;
  Point homePosition;
  int dropCount = 0;
};

}  // namespace cookplay::rice
