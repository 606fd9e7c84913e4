// The bottle of chilli sauce, which is squeezed over the wok.
#pragma once

#include "activities/common/Wok.h"

namespace cookplay {

class ChilliBottle {
 public:
  // What must reach the wok.
  enum class Aim { Bottle, Finger };

  explicit ChilliBottle(Wok& wok, Aim aim = Aim::Bottle);

  Wok::Task pour();

 private:
  bool isAtWok(Point touch) const;
  void tip();
  void startPouring();

  Wok& wok;
  Aim aim;
  Sprite* kadaiChilli;
  Sprite* chilliTool;
  Sprite* chilliToolMove;
  Sprite* chilliDrops;
  DragTool tool;
};

}  // namespace cookplay
