// A picture that fills from the left. It starts empty, and its box is that of the whole picture however full it is.
#pragma once

#include "engine/Sprite.h"

namespace cookplay {

class ProgressBar final : public Sprite {
 public:
  static constexpr double full = 100;

  using Sprite::Sprite;

  double percent() const { return filled; }
  // Clamped to 0..100.
  void setPercent(double percent);

 private:
  void draw(DrawList& list, const Transform& toWorld) const override;

  double filled = 0;
};

// For a progress bar to run. Both ends are percentages.
Action progressFromTo(Seconds duration, double from, double to);

}  // namespace cookplay
