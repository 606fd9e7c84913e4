// The noodles' own steps, each in the file of its name.
#pragma once

#include <memory>

#include "activities/frame/ActivityView.h"

namespace cookplay::noodles {

std::unique_ptr<Step> makeMachineStep(ActivityView& view);
std::unique_ptr<Step> makeBoilingStep(ActivityView& view);
std::unique_ptr<Step> makeSauceStep(ActivityView& view);
std::unique_ptr<Step> makeEatingStep(ActivityView& view);

}  // namespace cookplay::noodles
