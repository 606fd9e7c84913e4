// Level 1, the noodles: dough, machine, boiling, sauce, and toppings with eating.
#pragma once

#include "activities/frame/ActivityView.h"

namespace cookplay {

class NoddlesView final : public ActivityView {
 public:
  NoddlesView();
};

}  // namespace cookplay
