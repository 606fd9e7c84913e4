#include "activities/soup/SoupView.h"

#include <array>

#include "activities/common/BatterStep.h"
#include "activities/soup/Steps.h"
#include "state/SharedState.h"

namespace cookplay {
namespace {

std::unique_ptr<Step> makeCornflourBatterStep(ActivityView& view) {
  return makeBatterStep(view,
                        {.flourPicture = "soupview_flourtool.png",
                         .carriedFlourPicture = "soupview_flourtool_move.png",
                         .flourShadow = "soupview_flourtool_shadow.png",
                         .flourSpout = design(502, 585),
                         .jugLift = 30});
}

constexpr std::array steps{makeCornflourBatterStep, soup::makeKadaiStep, soup::makeEatingStep};

}  // namespace

SoupView::SoupView() : ActivityView({.name = "SoupView"}, steps, state().SoupPart) {}

}  // namespace cookplay
