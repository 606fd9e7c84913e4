/*
 * Gives the base view the noodles level as an ordered list of step factories, along with its entry
 * in the shared state.
 */
#include "activities/noodles/NoddlesView.h"

#include <array>

#include "activities/common/DoughStep.h"
#include "activities/noodles/Steps.h"
#include "state/SharedState.h"

namespace cookplay {
namespace {

// Binds the kneading mode, so that the factory fits the array's element type.
std::unique_ptr<Step> makeDoughStep(ActivityView& view) {
  return cookplay::makeDoughStep(view, DoughStirring::Kneading::WithTheLastMixingMove);
}

constexpr std::array steps{
    makeDoughStep, noodles::makeMachineStep, noodles::makeBoilingStep, noodles::makeSauceStep, noodles::makeEatingStep};

}  // namespace

NoddlesView::NoddlesView() : ActivityView({.name = "NoddlesView"}, steps, state().NoddlesPart) {}

}  // namespace cookplay
