// The name of a dish above its picture on the older level screen. It bounces in, and then shimmers in random colours.
#pragma once

#include "engine/Sprite.h"

namespace cookplay {

class LevelHeading final : public Sprite {
 public:
  explicit LevelHeading(int level);

  void setLevel(int level);

  // For the time in which the picture is exchanged. It comes back in new colours.
  void vanish();
  void reappear();
};

}  // namespace cookplay
