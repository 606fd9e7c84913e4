/*
 * Blends two colours channel by channel, alpha included, rounding to the nearest byte: halfway
 * from 0 to 255 is 128.
 */
#include "engine/Color.h"

#include <cmath>

namespace cookplay {

Color mix(Color from, Color to, double progress) {
  const auto channel = [=](std::uint8_t Color::*byte) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(from.*byte, to.*byte, progress)));
  };
  return {channel(&Color::red), channel(&Color::green), channel(&Color::blue), channel(&Color::alpha)};
}

}  // namespace cookplay
