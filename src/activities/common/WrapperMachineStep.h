// The machine step of the momos and of the fortune cookies: a lump of dough hops into the machine, and is cranked out
// as six flat rounds that land on a plate.
#pragma once

#include <memory>
#include <string_view>

#include "activities/frame/ActivityView.h"

namespace cookplay {

inline constexpr int wrapperCount = 6;

// How one dish's use of the machine differs from another's.
struct WrapperMachine {
  std::string_view wrapperPicture = {};
  int outletZ = 0;          // Of a wrapper on its way to the plate.
  bool celebrates = false;  // With a success burst over the full plate.
};

std::unique_ptr<Step> makeWrapperMachineStep(ActivityView& view, const WrapperMachine& machine);

// Where the plate stands, and where each wrapper lies on it. Wrappers count from 0, at the bottom of the pile.
Point wrapperPlatePlace();
Point wrapperPlace(int wrapper);

}  // namespace cookplay
