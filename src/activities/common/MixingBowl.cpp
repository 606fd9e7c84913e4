/*
 * Builds the bowl as a back half that carries a front half and the added contents, so moving the
 * back moves them all, and shows or hides a stirring arrow above it.
 */
#include "activities/common/MixingBowl.h"

namespace cookplay {

MixingBowl::MixingBowl(Step& step)
    : step(step),
      bowlBack(step.addProp("noddles_Back_Part.png", {.at = offLeft(design(430, 384)), .z = 2})),
      stirArrow(step.addProp("noddle_bowl_arrow_ani1.png", {.at = design(425, 425), .z = 4, .visible = false})) {
  // At z 1 the front half covers contents placed at a lower z, so they look as if they lie inside.
  addCentred(*bowlBack, "noddles_Front_Part.png", {.z = 1});
  stirArrow->run(forever(animate(0.2s, frames("noddle_bowl_arrow_ani%d.png", 1, 8))));
}

Sprite* MixingBowl::addContents(std::string_view picture, const Placement& placement) {
  return bowlBack->add<Sprite>(placement, picture);
}

Point MixingBowl::hintTarget() const { return placeOf(*bowlBack) + design(180, 10); }

void MixingBowl::celebrate() { step.celebrate(bowlBack->position()); }

void MixingBowl::showArrow(Seconds delay) { stirArrow->run(wait(delay), show()); }

// Stopping the actions first cancels a show that is still waiting out its delay, which would
// otherwise bring the arrow back.
void MixingBowl::hideArrow() {
  stirArrow->stopAllActions();
  stirArrow->setVisible(false);
}

}  // namespace cookplay
