// The soup's own steps, each in the file of its name.
#pragma once

#include <memory>

#include "activities/frame/ActivityView.h"

namespace cookplay::soup {

std::unique_ptr<Step> makeKadaiStep(ActivityView& view);
std::unique_ptr<Step> makeEatingStep(ActivityView& view);

}  // namespace cookplay::soup
