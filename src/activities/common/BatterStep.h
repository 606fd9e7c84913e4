// The first step of the soup and of the spring rolls: water and flour go into the bowl, and at a tap the whisk beats
// them into batter by itself.
#pragma once

#include <memory>
#include <optional>

#include "activities/frame/Step.h"

namespace cookplay {

// How one dish's batter step differs from the other's.
struct Batter {
  std::string_view flourPicture = {};
  std::string_view carriedFlourPicture = {};
  std::string_view flourShadow = {};            // Empty where the flour's picture has its own.
  Point flourSpout = {};                        // Where the flour falls from.
  double jugLift = 0;                           // A moving jug is held, and aims, this far above the finger.
  std::optional<Seconds> jugHomewardTime = {};  // After pouring, if not the dish's time for a return.
};

std::unique_ptr<Step> makeBatterStep(ActivityView& view, const Batter& batter);

}  // namespace cookplay
