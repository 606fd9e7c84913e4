// The first step of the noodles and of the momos: flour and water go into the bowl, and are stirred into dough.
#pragma once

#include <memory>

#include "activities/common/DoughStirring.h"
#include "activities/frame/ActivityView.h"

namespace cookplay {

std::unique_ptr<Step> makeDoughStep(ActivityView& view, DoughStirring::Kneading kneading);

}  // namespace cookplay
