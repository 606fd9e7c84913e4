// The tofu is cut on the board.
#include "activities/common/CuttingStep.h"

#include "activities/rice/Steps.h"

namespace cookplay::rice {

std::unique_ptr<Step> makeCuttingStep(ActivityView& view) {
  // The qualified name picks the shared step, not this function. The frying step shows the same
  // raw tofu pictures, so the pieces match there.
  return cookplay::makeCuttingStep(view,
                                   {.blockPictures = "rv_p2_tofu_ani_%d.png",
                                    .piecePictures = rawTofuPictures,
                                    .slideTime = slideTime,
                                    .dropSpot = {40, 40}});
}

}  // namespace cookplay::rice
