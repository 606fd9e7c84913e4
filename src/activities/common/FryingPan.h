// The pan of hot oil on its stove. Food that is added after it at `inOil` lies under the oil's surface and behind the
// pan's near wall. Its props belong to the step's view, and both emitters start out stopped.
#pragma once

#include <string_view>

#include "activities/frame/Step.h"

namespace cookplay {

struct FryingPan {
  static constexpr int inOil = 1;  // A z.

  explicit FryingPan(Step& step, std::string_view stovePicture = "p1_soupview_Stove.png");

  Sprite* stove;
  Sprite* kadaiBack;
  Sprite* kadaiFront;
  Sprite* kadaiOil;
  Emitter* fryOilEmitter;
  Emitter* smokeEmitter;
};

}  // namespace cookplay
