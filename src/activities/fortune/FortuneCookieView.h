// Level 7, the fortune cookies: cutting butter, mixing, the machine, folding, the oven, and eating.
#pragma once

#include "activities/frame/ActivityView.h"

namespace cookplay {

class FortuneCookieView final : public ActivityView {
 public:
  FortuneCookieView();
};

}  // namespace cookplay
