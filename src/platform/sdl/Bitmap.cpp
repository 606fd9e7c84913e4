#include "platform/sdl/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "engine/Color.h"
#include "platform/sdl/PngReader.h"

namespace cookplay {
namespace {

// A pixel as it lies in a decoded PNG.
struct SourcePixel {
  std::uint8_t red, green, blue, alpha;
};

// The rows of the source that make one of the bitmap.
template <int side>
using Band = std::array<std::vector<SourcePixel>, side>;

std::span<std::uint32_t> rowOf(Bitmap& bitmap, int y) {
  return std::span(bitmap.pixels).subspan(static_cast<std::size_t>(y) * bitmap.width, bitmap.width);
}

// The pixels that show, and a border of one for the filter to fade into.
SDL_Rect visibleArea(Bitmap& bitmap) {
  const auto shows = [](std::uint32_t pixel) { return pixel >> 24 != transparent; };
  SDL_Rect area{};
  for (int y = 0; y < bitmap.height; ++y) {
    const auto row = rowOf(bitmap, y);
    const auto first = std::ranges::find_if(row, shows);
    if (first == row.end()) continue;
    const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
    const SDL_Rect line{static_cast<int>(first - row.begin()) - 1, y - 1, static_cast<int>(end - first) + 2, 3};
    SDL_UnionRect(&area, &line, &area);
  }
  const SDL_Rect whole{0, 0, bitmap.width, bitmap.height};
  SDL_Rect inside{};
  SDL_IntersectRect(&area, &whole, &inside);
  return inside;
}

// Each of the bitmap's pixels stands for a square of the source with this side.
void cutMargins(Bitmap& bitmap, int side) {
  const SDL_Rect area = visibleArea(bitmap);
  for (int y = 0; y < area.h; ++y) {
    const auto kept = rowOf(bitmap, area.y + y).subspan(area.x, area.w);
    std::memmove(&bitmap.pixels[y * kept.size()], kept.data(), kept.size_bytes());
  }
  bitmap.width = area.w;
  bitmap.height = area.h;
  bitmap.pixels.resize(static_cast<std::size_t>(area.w) * area.h);
  const Size pixel{side / bitmap.wholeSize.width, side / bitmap.wholeSize.height};
  bitmap.part = {{area.x * pixel.width, 1 - (area.y + area.h) * pixel.height},
                 {area.w * pixel.width, area.h * pixel.height}};
}

// The premultiplied mean of a square of pixels.
template <int side>
std::uint32_t meanOf(const Band<side>& band, int left) {
  std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
  for (const auto& row : band) {
    for (int across = 0; across < side; ++across) {
      const SourcePixel pixel = row[left + across];
      red += pixel.red * pixel.alpha;
      green += pixel.green * pixel.alpha;
      blue += pixel.blue * pixel.alpha;
      alpha += pixel.alpha * opaque;
    }
  }
  constexpr std::uint32_t weight = side * side * opaque;
  const auto mean = [](std::uint32_t sum) { return (sum + weight / 2) / weight; };
  return mean(alpha) << 24 | mean(red) << 16 | mean(green) << 8 | mean(blue);
}

// One pixel for each square of the source. Where a square overhangs the source, the edge repeats.
// `readRow` fills in the source's next row from the top, and is false if it cannot.
template <int side>
std::optional<Bitmap> reduced(int sourceWidth, int sourceHeight, auto readRow) {
  Bitmap bitmap{.wholeSize = {static_cast<double>(sourceWidth), static_cast<double>(sourceHeight)},
                .width = (sourceWidth + side - 1) / side,
                .height = (sourceHeight + side - 1) / side,
                .detail = side == 1 ? Detail::Full : Detail::Half};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  Band<side> band;
  band.fill(std::vector<SourcePixel>(static_cast<std::size_t>(bitmap.width) * side));

  for (int y = 0; y < bitmap.height; ++y) {
    for (int down = 0; down < side; ++down) {
      if (y * side + down >= sourceHeight) {
        band[down] = band.front();
      } else if (!readRow(band[down].data())) {
        return std::nullopt;
      }
      band[down].back() = band[down][sourceWidth - 1];
    }
    const auto row = rowOf(bitmap, y);
    for (int x = 0; x < std::ssize(row); ++x) row[x] = meanOf<side>(band, x * side);
  }
  cutMargins(bitmap, side);
  bitmap.isOpaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == opaque; });
  return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::string& pngPath, Detail detail) {
  PngReader png(pngPath);
  if (!png.readHeader()) return std::nullopt;
  const auto readRow = [&png](SourcePixel* row) { return png.readRow(row); };
  return detail == Detail::Half ? reduced<2>(png.width(), png.height(), readRow)
                                : reduced<1>(png.width(), png.height(), readRow);
}

std::optional<Bitmap> Bitmap::from(SurfaceHandle surface) {
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface || surface->w == 0) return std::nullopt;
  const auto* next = static_cast<const std::byte*>(surface->pixels);
  return reduced<1>(surface->w, surface->h, [&](SourcePixel* row) {
    std::memcpy(row, next, surface->w * sizeof *row);
    next += surface->pitch;
    return true;
  });
}

}  // namespace cookplay
