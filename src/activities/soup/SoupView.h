// Level 4, the soup: batter, the wok, and eating with a spoon.
#pragma once

#include "activities/frame/ActivityView.h"

namespace cookplay {

class SoupView final : public ActivityView {
 public:
  SoupView();
};

}  // namespace cookplay
