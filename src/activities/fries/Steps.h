// The french fries' steps, each in the file of its name.
#pragma once

#include <memory>

#include "activities/frame/ActivityView.h"

namespace cookplay::fries {

std::unique_ptr<Step> makeCuttingStep(ActivityView& view);
std::unique_ptr<Step> makeMachineStep(ActivityView& view);
std::unique_ptr<Step> makeFryingStep(ActivityView& view);
std::unique_ptr<Step> makeEatingStep(ActivityView& view);

}  // namespace cookplay::fries
