#include "platform/sdl/Renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

namespace cookplay {
namespace {

SDL_Renderer* createRenderer(SDL_Window& window) {
  // SDL queues the geometry, and joins quads that follow each other with one texture into one call.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* const renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) throw SdlError("cannot draw with OpenGL");
  return renderer;
}

// Left to itself, the C library soon serves blocks as large as pictures from its heaps, one for each decoding thread,
// and keeps them when they are freed. The process then grows with every round of the game.
void returnFreedPicturesToSystem() {
  constexpr int largeBlockBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
}

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD);
}

// A premultiplied colour that hides nothing of what is behind it is added to it, so one blend mode does for both.
SDL_Color premultiplied(Color color, Blend blend) {
  const auto scaled = [color](int channel) {
    return static_cast<Uint8>((channel * color.alpha + opaque / 2) / opaque);
  };
  return {scaled(color.red),
          scaled(color.green),
          scaled(color.blue),
          blend == Blend::Additive ? Uint8{0} : color.alpha};
}

// Maps a rectangle onto the unit square.
Transform toFractionsOf(const Rect& rect) {
  const auto [width, height] = rect.size;
  return {{1 / width, 0}, {0, 1 / height}, {-rect.left() / width, -rect.bottom() / height}};
}

SDL_FPoint toSdl(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

// SDL refuses a quad that reaches beyond its texture by so much as a rounding error.
Point withinTexture(Point point) { return {std::clamp(point.x, 0.0, 1.0), std::clamp(point.y, 0.0, 1.0)}; }

// Null until the picture is first drawn.
const SdlTexture* textureOf(const Picture& picture) { return static_cast<const SdlTexture*>(picture.texture.get()); }

int rounded(double pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

Renderer::Renderer(SDL_Window& window, AssetFolder& assets)
    : assets(assets), renderer(createRenderer(window)), texts(*renderer, assets) {
  returnFreedPicturesToSystem();
}

Size Renderer::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

void Renderer::show(const DrawList& list) {
  draw(list, pixelSize());
  SDL_RenderPresent(renderer.get());
}

bool Renderer::savePicture(const DrawList& list, Size pixels, const std::string& path) {
  const int width = rounded(pixels.width);
  const int height = rounded(pixels.height);
  const TextureHandle sheet(SDL_CreateTexture(renderer.get(), Bitmap::format, SDL_TEXTUREACCESS_TARGET, width, height));
  const SurfaceHandle copy(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24));
  if (!sheet || !copy || SDL_SetRenderTarget(renderer.get(), sheet.get()) != 0) return false;
  draw(list, pixels);
  const bool copied =
      SDL_RenderReadPixels(renderer.get(), nullptr, copy->format->format, copy->pixels, copy->pitch) == 0;
  SDL_SetRenderTarget(renderer.get(), nullptr);
  return copied && IMG_SavePNG(copy.get(), path.c_str()) == 0;
}

// The art has detail to spare for large windows. In a small one, half of it takes a quarter of the memory, is quicker
// to draw, and does not shimmer.
Detail Renderer::detailFor(const Quad& quad) const {
  constexpr double mostPixelsPerUnitAtHalf = 1.25;
  const auto pixelsAlong = [&](Point corner) {
    return distance(designToPixels.apply(quad.corners.front()), designToPixels.apply(corner));
  };
  const double across = pixelsAlong(quad.corners[1]) / (quad.part.size.width * quad.picture->size.width);
  const double up = pixelsAlong(quad.corners.back()) / (quad.part.size.height * quad.picture->size.height);
  return std::max(across, up) > mostPixelsPerUnitAtHalf ? Detail::Full : Detail::Half;
}

// A new scene brings dozens of pictures at once. Side by side, they take about as long as the largest of them.
// A picture that outgrows half detail is decoded once more.
void Renderer::decodeNewPictures(const DrawList& list) {
  std::map<const Picture*, Detail> wanted;
  for (const auto& item : list.items) {
    const Quad* const quad = std::get_if<Quad>(&item);
    if (!quad || !quad->picture || quad->picture->path.empty()) continue;
    const Detail detail = detailFor(*quad);
    const SdlTexture* const texture = textureOf(*quad->picture);
    if (!texture || texture->detail < detail) wanted[quad->picture] = std::max(wanted[quad->picture], detail);
  }
  std::map<const Picture*, std::future<std::optional<Bitmap>>> decoding;
  for (const auto& [picture, detail] : wanted) {
    // This thread takes the first itself. In an animation it is the only one.
    const std::launch how = decoding.empty() ? std::launch::deferred : std::launch::async;
    decoding[picture] = std::async(how, Bitmap::load, picture->path, detail);
  }
  for (auto& [picture, result] : decoding) {
    const std::optional<Bitmap> bitmap = result.get();
    if (!bitmap) assets.report(picture->name, "is damaged");
    picture->texture = bitmap ? std::make_unique<SdlTexture>(*renderer, *bitmap) : std::make_unique<SdlTexture>();
  }
}

void Renderer::draw(const DrawList& list, Size pixels) {
  designToPixels = {{pixels.width / list.designSize.width, 0},
                    {0, -pixels.height / list.designSize.height},
                    {0, pixels.height}};
  decodeNewPictures(list);
  draw(Clip{});
  SDL_SetRenderDrawColor(renderer.get(), black.red, black.green, black.blue, opaque);
  SDL_RenderClear(renderer.get());
  for (const auto& item : list.items) std::visit([this](const auto& each) { draw(each); }, item);
  texts.endFrame();
}

void Renderer::draw(const Quad& quad) {
  if (!quad.picture) {
    submit(quad, nullptr, true);
  } else if (const SdlTexture* const texture = textureOf(*quad.picture)) {
    drawTexture(*texture, quad);
  }
}

void Renderer::draw(const Text& text) {
  const TextStyle& style = *text.style;
  const TextCache::Line& line = texts.get(*text.text, style);
  const auto boxOf = [](const SdlTexture& mask) {
    return Rect::around(
        {},
        {mask.wholeSize.width / TextCache::pixelsPerUnit, mask.wholeSize.height / TextCache::pixelsPerUnit});
  };
  // Letters that start between two units come out ragged.
  const Point corner = boxOf(line.letters).origin;
  const Point nudge = Point{std::round(corner.x), std::round(corner.y)} - corner;
  const auto paint = [&](const SdlTexture& mask, Color color, Point offset) {
    drawTexture(mask,
                {.corners = cornersOf(boxOf(mask), text.transform * Transform{.origin = offset + nudge}),
                 .color = color.withAlpha(color.alpha * text.opacity / opaque)});
  };
  if (style.shadowColor) {
    paint(line.outline, *style.shadowColor, style.shadowOffset);
    paint(line.letters, *style.shadowColor, style.shadowOffset);
  }
  paint(line.outline, style.outlineColor, {});
  paint(line.letters, style.color, {});
}

void Renderer::draw(const Clip& clip) {
  if (!clip.area) {
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    return;
  }
  const Rect area = clip.area->isEmpty() ? Rect{} : designToPixels.enclose(*clip.area);
  const int x = rounded(area.left());
  const int y = rounded(area.bottom());
  const SDL_Rect pixels{x, y, rounded(area.right()) - x, rounded(area.top()) - y};
  SDL_RenderSetClipRect(renderer.get(), &pixels);
}

// The texture lacks its picture's transparent margins, so the quad is cut down to what is left.
void Renderer::drawTexture(const SdlTexture& texture, Quad quad) {
  const Rect shown = quad.part.overlap(texture.part);
  if (!texture.handle || shown.isEmpty()) return;
  const auto [lowerLeft, lowerRight, upperRight, upperLeft] = quad.corners;
  const Transform squareToDesign{lowerRight - lowerLeft, upperLeft - lowerLeft, lowerLeft};
  quad.corners = cornersOf(shown, squareToDesign * toFractionsOf(quad.part));
  quad.part = toFractionsOf(texture.part).enclose(shown);
  submit(quad, texture.handle.get(), texture.isOpaque);
}

void Renderer::submit(const Quad& quad, SDL_Texture* texture, bool isOpaque) {
  const SDL_Color color = premultiplied(quad.color, quad.blend);
  // Blending is much of the cost of a background where there is no graphics card.
  const SDL_BlendMode blend = isOpaque && color.a == opaque ? SDL_BLENDMODE_NONE : premultipliedBlend();
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer.get(), blend);
  }

  constexpr Transform rowsFromTheTop{{1, 0}, {0, -1}, {0, 1}};
  const std::array<Point, 4> inTexture = cornersOf(quad.part, rowsFromTheTop);
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
    vertices[corner] = {toSdl(designToPixels.apply(quad.corners[corner])),
                        color,
                        toSdl(withinTexture(inTexture[corner]))};
  }
  constexpr std::array twoTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer.get(),
                     texture,
                     vertices.data(),
                     vertices.size(),
                     twoTriangles.data(),
                     twoTriangles.size());
}

}  // namespace cookplay
