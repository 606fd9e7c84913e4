/*
 * Sets out the dish as a table of step factories and passes it to ActivityView, which builds the
 * one that fortune_part selects. The local factories only fill in shared steps with this dish's
 * pictures and timings.
 */
#include "activities/fortune/FortuneCookieView.h"

#include <array>

#include "activities/common/CuttingStep.h"
#include "activities/common/WrapperMachineStep.h"
#include "activities/fortune/Steps.h"
#include "activities/frame/Step.h"
#include "state/SharedState.h"

namespace cookplay {
namespace {

std::unique_ptr<Step> makeButterStep(ActivityView& view) {
  return makeCuttingStep(view,
                         {.blockPictures = "fc_p0_tofu_ani_%d.png",
                          .piecePictures = fortune::butterPieces,
                          .slideTime = 0.7s,
                          .dropSpot = {35, 35}});
}

std::unique_ptr<Step> makeMachineStep(ActivityView& view) {
  return makeWrapperMachineStep(view,
                                {.wrapperPicture = "fc_p2_cookie_inPlate.png", .outletZ = 10, .celebrates = true});
}

// The position here is the step number: 0 cuts butter, 3 folds, 5 eats. Reordering changes which
// step a given fortune_part opens.
constexpr std::array steps{makeButterStep,
                           fortune::makeMixingStep,
                           makeMachineStep,
                           fortune::makeFoldingStep,
                           fortune::makeOvenStep,
                           fortune::makeEatingStep};

}  // namespace

FortuneCookieView::FortuneCookieView()
    : ActivityView({.name = "FortuneCookieView", .returnTime = 0.5s}, steps, state().fortune_part) {}

}  // namespace cookplay
