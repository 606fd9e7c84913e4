// The spring rolls' own steps, each in the file of its name.
#pragma once

#include <memory>

#include "activities/frame/ActivityView.h"

namespace cookplay::springroll {

std::unique_ptr<Step> makeFillingStep(ActivityView& view);
std::unique_ptr<Step> makeWrappingStep(ActivityView& view);
std::unique_ptr<Step> makeFryingStep(ActivityView& view);
std::unique_ptr<Step> makeEatingStep(ActivityView& view);

}  // namespace cookplay::springroll
