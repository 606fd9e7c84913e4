// The placeholder over which the advertising SDK draws its icon ad. The SDK also takes the taps on it.
#pragma once

#include "engine/Sprite.h"

namespace cookplay {

class IconAdSlot final : public Sprite {
 public:
  // The ad's centre lies this far above the slot's, unless a screen says otherwise.
  static constexpr double adLift = 10;

  // A screen adds it at a place far off screen.
  IconAdSlot();

  // If the SDK has an ad, moves the slot to the point and has the ad shown there. If not, has it hidden: false.
  bool showAdAt(Point point, double lift = adLift);
};

}  // namespace cookplay
