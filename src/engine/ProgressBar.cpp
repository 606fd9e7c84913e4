/*
 * Draws the left share of a picture, a quarter of its width at 25 percent, and lets a tween move
 * that share.
 */
#include "engine/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Tweens.h"

namespace cookplay {

void ProgressBar::setPercent(double percent) { filled = std::clamp(percent, 0.0, full); }

void ProgressBar::draw(DrawList& list, const Transform& toWorld) const {
  drawPart(list, toWorld, {{0, 0}, {filled / full, 1}});
}

Action progressFromTo(Seconds duration, double from, double to) {
  return tween(duration, [from, to](Node& node, double progress) {
    // On any other kind of node this throws std::bad_cast.
    dynamic_cast<ProgressBar&>(node).setPercent(std::lerp(from, to, progress));
  });
}

}  // namespace cookplay
