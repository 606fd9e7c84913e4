/*
 * Defines the spring roll activity as a fixed list of five step factories, which the constructor
 * hands to `ActivityView` along with `SpringRollPart` from the shared state.
 */
#include "activities/springroll/SpringRollView.h"

#include <array>

#include "activities/common/BatterStep.h"
#include "activities/springroll/Steps.h"
#include "state/SharedState.h"

namespace cookplay {
namespace {

std::unique_ptr<Step> makeWrapperBatterStep(ActivityView& view) {
  return makeBatterStep(view,
                        {.flourPicture = "springroll_flourtool.png",
                         .carriedFlourPicture = "springroll_flourtool_move.png",
                         .flourSpout = design(479, 582),
                         .jugHomewardTime = 0.5s});
}

// The element type is deduced, so each factory must have the same signature;
// `makeWrapperBatterStep` exists to give the shared batter step that form.
constexpr std::array steps{makeWrapperBatterStep,
                           springroll::makeFillingStep,
                           springroll::makeWrappingStep,
                           springroll::makeFryingStep,
                           springroll::makeEatingStep};

}  // namespace

SpringRollView::SpringRollView() : ActivityView({.name = "SpringRollView"}, steps, state().SpringRollPart) {}

}  // namespace cookplay
