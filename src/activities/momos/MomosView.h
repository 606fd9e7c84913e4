// Level 3, the momos: dough, wrapper machine, filling and folding, steaming or frying, and eating with dips.
#pragma once

#include "activities/frame/ActivityView.h"

namespace cookplay {

class MomosView final : public ActivityView {
 public:
  MomosView();
};

}  // namespace cookplay
