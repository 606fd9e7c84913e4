// Colours as bytes, not premultiplied.
#pragma once

#include <cstdint>

namespace cookplay {

inline constexpr int transparent = 0;
inline constexpr int opaque = 255;

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = opaque;

  constexpr Color withAlpha(int opacity) const { return {red, green, blue, static_cast<std::uint8_t>(opacity)}; }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

// Between two colours, by a progress from 0 to 1.
Color mix(Color from, Color to, double progress);

}  // namespace cookplay
