#include "activities/noodles/NoddlesView.h"

#include <array>

#include "activities/common/DoughStep.h"
#include "activities/noodles/Steps.h"
#include "state/SharedState.h"

namespace cookplay {
namespace {

constexpr std::array steps{
    makeDoughStep, noodles::makeMachineStep, noodles::makeBoilingStep, noodles::makeSauceStep, noodles::makeEatingStep};

}  // namespace

NoddlesView::NoddlesView() : ActivityView({.name = "NoddlesView"}, steps, state().NoddlesPart) {}

}  // namespace cookplay
