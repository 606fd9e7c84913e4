// The momos' own steps, each in the file of its name.
#pragma once

#include <memory>

#include "activities/frame/ActivityView.h"

namespace cookplay::momos {

std::unique_ptr<Step> makeFillingStep(ActivityView& view);
std::unique_ptr<Step> makeCookingStep(ActivityView& view);
std::unique_ptr<Step> makeEatingStep(ActivityView& view);

}  // namespace cookplay::momos
