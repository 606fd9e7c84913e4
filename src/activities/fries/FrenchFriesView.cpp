/*
 * Describes the dish to its base class as data, with its settings, its step makers and its part of
 * the shared state, and adds no behaviour of its own.
 */
#include "activities/fries/FrenchFriesView.h"

#include <array>

#include "activities/fries/Steps.h"
#include "state/SharedState.h"

namespace cookplay {
namespace {

// Static, so the table outlives the views that are given it.
constexpr std::array steps{
    fries::makeCuttingStep, fries::makeMachineStep, fries::makeFryingStep, fries::makeEatingStep};

}  // namespace

FrenchFriesView::FrenchFriesView()
    : ActivityView({.name = "FrenchFriesView",
                    .background = "frenchfries_bg.png",
                    .startGate = 2s,
                    .lowestDrag = 160,
                    .toolProbeScale = 0.3 * layoutScale()},
                   steps, state().FrenchFriesPart) {}

}  // namespace cookplay
