// Level 6, the fried rice: washing, the cooker, cutting and frying tofu, eggs, the wok, and eating with soup.
#pragma once

#include "activities/frame/ActivityView.h"

namespace cookplay {

class RiceView final : public ActivityView {
 public:
  RiceView();
};

}  // namespace cookplay
