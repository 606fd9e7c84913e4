// Pixels made ready for drawing. Making them touches nothing shared, so it may be done on any thread.
//
// Colours are premultiplied by their alpha, so that filtering never mixes in the colour of a transparent neighbour and
// leaves a fringe. Transparent margins are cut off: they would cost memory, and time in every frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "platform/sdl/Sdl.h"

namespace cookplay {

// At half detail, each pixel is the mean of four.
enum class Detail { Half, Full };

struct Bitmap {
  static constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;

  // Nothing if the file is damaged.
  static std::optional<Bitmap> load(const std::string& pngPath, Detail detail);
  // At full detail. Nothing for a null surface.
  static std::optional<Bitmap> from(SurfaceHandle surface);

  Size wholeSize;  // Of the source, in its pixels.
  Rect part = {};  // What is left without the margins, in fractions of the whole from its lower left. May be empty.
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels = {};  // Row by row from the top.
  bool isOpaque = false;
  Detail detail = Detail::Full;
};

}  // namespace cookplay
