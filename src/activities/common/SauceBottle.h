// The bottle of soy sauce, which is carried on its side and poured into the wok.
#pragma once

#include "activities/common/Wok.h"

namespace cookplay {

class SauceBottle {
 public:
  // `pickGrip` is from the finger to the bottle, until the first move.
  explicit SauceBottle(Wok& wok, Point pickGrip = {0, 120});

  Wok::Task pour();

 private:
  void tip();
  void startPouring();

  Wok& wok;
  Sprite* kadaiSauce;
  Sprite* sauceTool;
  Sprite* sauceToolMove;
  Sprite* sauceStream;
  DragTool tool;
};

}  // namespace cookplay
