// The two ways in which things swell and shrink on the older screens.
#pragma once

#include "engine/Tweens.h"

namespace cookplay {

// For ever between two scales.
inline Action pulseBetween(Scale swollen, Scale resting, Seconds eachWay) {
  return forever(scaleTo(eachWay, swollen), scaleTo(eachWay, resting));
}

// Once to a share of the resting scale and back: the answer to a tap.
inline Action squeeze(Scale resting, double share, Seconds eachWay) {
  return sequence(scaleTo(eachWay, {resting.x * share, resting.y * share}), scaleTo(eachWay, resting));
}

}  // namespace cookplay
