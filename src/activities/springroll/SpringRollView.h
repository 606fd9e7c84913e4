// Level 5, the spring rolls: batter, filling, wrapping, frying, and eating with dips and soup.
#pragma once

#include "activities/frame/ActivityView.h"

namespace cookplay {

class SpringRollView final : public ActivityView {
 public:
  SpringRollView();
};

}  // namespace cookplay
