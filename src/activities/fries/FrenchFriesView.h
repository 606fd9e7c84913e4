// Level 2, the french fries: cutting, machine, frying, and seasoning with eating.
#pragma once

#include "activities/frame/ActivityView.h"

namespace cookplay {

class FrenchFriesView final : public ActivityView {
 public:
  FrenchFriesView();
};

}  // namespace cookplay
