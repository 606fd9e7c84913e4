#include "platform/sdl/Bitmap.h"

#include <SDL_image.h>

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

// The pixels that show, and one more all round for the filter to fade into.
SDL_Rect visibleArea(const SDL_Surface& surface) {
  const auto shows = [](SourcePixel pixel) { return pixel.alpha != transparent; };
  SDL_Rect area{};
  for (int y = 0; y < surface.h; ++y) {
    const auto row = rowOf(surface, y);
    const auto first = std::ranges::find_if(row, shows);
    if (first == row.end()) continue;
    const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
    const SDL_Rect line{static_cast<int>(first - row.begin()) - 1, y - 1, static_cast<int>(end - first) + 2, 3};
    SDL_UnionRect(&area, &line, &area);
  }
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect inside{};
  SDL_IntersectRect(&area, &whole, &inside);
  return inside;
}

std::uint32_t premultiplied(SourcePixel pixel) {
  const std::uint32_t alpha = pixel.alpha;
  const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + opaque / 2) / opaque; };
  return alpha << 24 | scaled(pixel.red) << 16 | scaled(pixel.green) << 8 | scaled(pixel.blue);
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::string& pngPath) {
  return from(SurfaceHandle(IMG_LoadTyped_RW(SDL_RWFromFile(pngPath.c_str(), "rb"), SDL_TRUE, "PNG")));
}

std::optional<Bitmap> Bitmap::from(SurfaceHandle surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  const SDL_Rect area = visibleArea(*surface);
  const Size whole{static_cast<double>(surface->w), static_cast<double>(surface->h)};
  const Rect part{{area.x / whole.width, 1 - (area.y + area.h) / whole.height},
                  {area.w / whole.width, area.h / whole.height}};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.w) * area.h);
  auto next = pixels.begin();
  for (int y = area.y; y < area.y + area.h; ++y) {
    next = std::ranges::transform(rowOf(*surface, y).subspan(area.x, area.w), next, premultiplied).out;
  }
  const bool isOpaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == opaque; });
  return Bitmap{whole, part, area.w, area.h, std::move(pixels), isOpaque};
}

}  // namespace cookplay
