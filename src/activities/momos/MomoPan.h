// The pan on the stove, with its liquid and a place for each momo. It must not outlive its step.
#pragma once

#include "activities/frame/Step.h"
#include "activities/momos/Momos.h"

namespace cookplay::momos {

class MomoPan {
 public:
  static constexpr double momoScale = 0.65;  // Times the layout's.

  explicit MomoPan(Step& step);

  Point position() const { return panBack->position(); }
  Point liquidPosition() const { return panLiquid->position(); }
  Point hintTarget() const { return position() + fingertipToHand; }
  // What must be touched to put something in.
  Rect dropSpot(Size size) const { return spotOn(*panBack, size); }

  // Hidden until it is put in.
  Sprite& momo(int index) const { return *panMomos.at(index); }

  // Lets the chosen liquid rise, from half a second after the pour begins.
  void fill(Seconds riseTime);
  void startCooking();
  void showMomos(std::string_view picture);

 private:
  Sprite* panBack;
  Sprite* panLiquid;
  SixMomos panMomos;
  Emitter* boilEmitter;
  Emitter* fryEmitter;
  Emitter* smokeEmitter;
};

}  // namespace cookplay::momos
