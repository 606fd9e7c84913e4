// The bottle of oil with which every recipe for the wok begins.
#pragma once

#include "activities/common/Wok.h"

namespace cookplay {

class OilBottle {
 public:
  struct Setup {
    std::function<bool(Point touch)> hits = {};  // Without it, the finger must reach the wok.
    Closure onPoured = {};
  };

  OilBottle(Wok& wok, Setup setup);

  Sprite& sprite() const { return *oilTool; }

  // The bottle comes in a second later, once the child has seen the wok.
  Wok::Task pour();

 private:
  bool isAtWok(Point touch) const;
  void tip();
  void startPouring();
  void stopPouring();

  Wok& wok;
  Setup setup;
  Sprite* oilTool;
  Sprite* oilToolShadow;
  Emitter* oilEmitter;
  DragTool tool;
};

}  // namespace cookplay
