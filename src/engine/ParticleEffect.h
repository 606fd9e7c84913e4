// What an emitter emits, as a plist file defines it. The file holds one dictionary whose keys are the names below; a
// key that is left out keeps the value given here.
//
// Lengths are in the emitter's own units, times in seconds, and angles in degrees counter-clockwise from the right.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetFolder.h"
#include "engine/DrawList.h"

namespace cookplay {

// Each particle draws its own value, evenly from mean - variance to mean + variance. The keys of a `life` are "life"
// and "lifeVariance".
struct Varied {
  double mean = 0;
  double variance = 0;
};

struct ParticleEffect {
  // Each particle takes one of the pictures and one of the colours. A colour is written "#rrggbb" or "#rrggbbaa".
  std::vector<std::string> pictures = {};
  std::vector<Color> colors = {white};
  std::optional<Color> endColor = {};  // Without it, a particle keeps its colour.
  Blend blend = Blend::Normal;         // The key "additive", true or false.

  double burst = 0;                     // Particles at the start, all at once.
  double rate = 0;                      // Particles a second from then on.
  std::optional<double> duration = {};  // Without it, they come until the emitter is stopped.

  Varied life = {1};
  Varied x = {};  // Where a particle is born.
  Varied y = {};
  Varied angle = {};
  Varied speed = {};
  double gravityX = 0;
  double gravityY = 0;
  double drag = 0;  // A particle's speed falls to 1/e in 1/drag seconds.

  Varied size = {1};  // The picture's width at birth.
  double growth = 1;  // The size at death, as a multiple of that at birth.
  Varied tilt = {};
  Varied spin = {};          // Degrees a second.
  bool followsPath = false;  // Turns the picture's right-hand side the way the particle is going.
  double fadeIn = 0;         // As shares of the life.
  double fadeOut = 0;

  // A missing or damaged file is reported, and gives an effect that emits nothing.
  static ParticleEffect load(AssetFolder& assets, std::string_view name);
};

}  // namespace cookplay
