/*
 * Hands the activity frame this level's settings, its table of step makers and the level's entry
 * in the shared state.
 */
#include "activities/rice/RiceView.h"

#include <array>

#include "activities/rice/Steps.h"
#include "state/SharedState.h"

namespace cookplay {
namespace {

// The makers stand in playing order. They need one common signature, from which the array's type
// is deduced.
constexpr std::array steps{rice::makeWashingStep,
                           rice::makeCookerStep,
                           rice::makeCuttingStep,
                           rice::makeFryingStep,
                           rice::makeEggStep,
                           rice::makeFriedRiceStep,
                           rice::makeEatingStep};

}  // namespace

RiceView::RiceView()
    : ActivityView({.name = "RiceView", .returnTime = 0.5s, .touchProbeScale = 0.45}, steps, state().RicePart) {}

}  // namespace cookplay
