/*
 * Puts the momos level together from an ordered list of step factories, and hands that list to the
 * base view with the level's settings and its entry in the shared state.
 */
#include "activities/momos/MomosView.h"

#include <array>

#include "activities/common/DoughStep.h"
#include "activities/common/WrapperMachineStep.h"
#include "activities/frame/Step.h"
#include "activities/momos/Momos.h"
#include "activities/momos/Steps.h"
#include "state/SharedState.h"

namespace cookplay {
namespace {

std::unique_ptr<Step> makeDoughStep(ActivityView& view) {
  return cookplay::makeDoughStep(view, DoughStirring::Kneading::AfterTheLastMixingMove);
}

std::unique_ptr<Step> makeMachineStep(ActivityView& view) {
  return makeWrapperMachineStep(view, {.wrapperPicture = momos::wrapperPicture});
}

// std::array deduces a single element type, so each factory must take just the view; the wrappers
// above bind the extra argument.
constexpr std::array steps{
    makeDoughStep, makeMachineStep, momos::makeFillingStep, momos::makeCookingStep, momos::makeEatingStep};

}  // namespace

MomosView::MomosView()
    : ActivityView({.name = "MomosView", .startGate = 2s, .toolProbeScale = 0.3 * layoutScale()}, steps,
                   state().MommosPart) {}

}  // namespace cookplay
