/*
 * Builds a pan in layers, with the oil at z 2, the oil and smoke emitters at 3 and the front wall
 * at 4, so that the front covers whatever lies in the pan below 4.
 */
#include "activities/common/FryingPan.h"

namespace cookplay {

FryingPan::FryingPan(Step& step, std::string_view stovePicture)
    : stove(step.addProp(stovePicture, {.at = design(330, 380)})),
      kadaiBack(step.addProp("potato_kadai_Back_Part.png", {.at = design(333, 473)})),
      kadaiFront(step.addProp("potato_kadai_front_Part.png", {.at = design(333, 473), .z = 4})),
      kadaiOil(step.addProp("potato_kadai_oil.png", {.at = design(335, 465), .z = 2})),
      fryOilEmitter(step.addEmitter("fry_oil.plist", {.at = design(332, 480), .z = 3})),
      smokeEmitter(step.addEmitter("R2_FrySmokeParticle.plist", {.at = design(350, 450), .z = 3})) {}

}  // namespace cookplay
