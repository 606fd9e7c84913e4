#include "platform/sdl/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <span>

#include "engine/Color.h"

namespace cookplay {
namespace {

// A pixel as it lies in a decoded PNG.
struct SourcePixel {
  std::uint8_t red, green, blue, alpha;
};

std::span<const SourcePixel> rowOf(const SDL_Surface& surface, int y) {
  const auto* const start = static_cast<const std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
  return {reinterpret_cast<const SourcePixel*>(start), static_cast<std::size_t>(surface.w)};
}

// The pixels that show, and a border for the filter to fade into.
SDL_Rect visibleArea(const SDL_Surface& surface, int border) {
  const auto shows = [](SourcePixel pixel) { return pixel.alpha != transparent; };
  SDL_Rect area{};
  for (int y = 0; y < surface.h; ++y) {
    const auto row = rowOf(surface, y);
    const auto first = std::ranges::find_if(row, shows);
    if (first == row.end()) continue;
    const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
    const SDL_Rect line{static_cast<int>(first - row.begin()) - border,
                        y - border,
                        static_cast<int>(end - first) + 2 * border,
                        1 + 2 * border};
    SDL_UnionRect(&area, &line, &area);
  }
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect inside{};
  SDL_IntersectRect(&area, &whole, &inside);
  return inside;
}

// The premultiplied mean of a square of pixels. Where the square overhangs the surface, the edge repeats.
template <int side>
std::uint32_t meanOf(const SDL_Surface& surface, int left, int top) {
  std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
  for (int down = 0; down < side; ++down) {
    const auto row = rowOf(surface, std::min(top + down, surface.h - 1));
    for (int across = 0; across < side; ++across) {
      const SourcePixel pixel = row[std::min(left + across, surface.w - 1)];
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

// One pixel for each square of the surface. The squares keep to one grid wherever the margins end, so that a picture on
// whole window pixels stays sharp.
template <int side>
Bitmap reduced(const SDL_Surface& surface) {
  const SDL_Rect area = visibleArea(surface, side);
  const int left = area.x / side * side;
  const int top = area.y / side * side;
  const int width = (area.x + area.w - left + side - 1) / side;
  const int height = (area.y + area.h - top + side - 1) / side;

  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  auto next = pixels.begin();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) *next++ = meanOf<side>(surface, left + x * side, top + y * side);
  }
  const bool isOpaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == opaque; });
  const Size whole{static_cast<double>(surface.w), static_cast<double>(surface.h)};
  const Rect part{{left / whole.width, 1 - (top + height * side) / whole.height},
                  {width * side / whole.width, height * side / whole.height}};
  return {whole, part, width, height, std::move(pixels), isOpaque, side == 1 ? Detail::Full : Detail::Half};
}

}  // namespace

// Straight from libpng, because through SDL_image it prints a complaint of its own that does not name the file.
std::optional<Bitmap> Bitmap::load(const std::string& pngPath, Detail detail) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  const SdlHandle<png_image, png_image_free> reading(&png);
  if (!png_image_begin_read_from_file(&png, pngPath.c_str())) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0,
                                                       static_cast<int>(png.width),
                                                       static_cast<int>(png.height),
                                                       0,
                                                       SDL_PIXELFORMAT_RGBA32));
  if (!surface || !png_image_finish_read(&png, nullptr, surface->pixels, surface->pitch, nullptr)) return std::nullopt;
  return from(std::move(surface), detail);
}

std::optional<Bitmap> Bitmap::from(SurfaceHandle surface, Detail detail) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  return detail == Detail::Half ? reduced<2>(*surface) : reduced<1>(*surface);
}

}  // namespace cookplay
