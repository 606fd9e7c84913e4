/*
 * Draws each line of text once with SDL_ttf and hands out the same textures for as long as
 * consecutive frames ask for them. Two maps do the ageing: a request moves its line from the last
 * frame's map into this frame's, and the end of the frame drops what was left behind.
 */
#include "platform/sdl/TextCache.h"

#include <cmath>
#include <utility>

namespace cookplay {
namespace {

int pixelsOf(double units) { return static_cast<int>(std::lround(units * TextCache::pixelsPerUnit)); }

}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, AssetFolder& assets) : renderer(renderer), assets(assets) {
  if (TTF_Init() != 0) throw SdlError("cannot draw text");
}

TextCache::~TextCache() {
  // The fonts have to close before SDL_ttf shuts down, and members outlive this body.
  fonts.clear();
  TTF_Quit();
}

const TextCache::Line& TextCache::get(const std::string& text, const TextStyle& style) {
  const Shape shape{text, style.font, style.size, style.outlineWidth, style.bold, style.italic};
  // An unknown line extracts an empty node, whose insertion does nothing.
  thisFrame.insert(lastFrame.extract(shape));
  if (const auto known = thisFrame.find(shape); known != thisFrame.end()) return known->second;
  return thisFrame.emplace(shape, rasterise(text, style)).first->second;
}

void TextCache::endFrame() { lastFrame = std::exchange(thisFrame, {}); }

TTF_Font* TextCache::fontNamed(const std::string& name) {
  // A font that failed leaves a null entry, so its file is sought only once.
  const auto [entry, isNew] = fonts.try_emplace(name);
  if (const auto path = isNew ? assets.find(name) : std::nullopt) {
    constexpr int anySize = 12;
    entry->second.reset(TTF_OpenFont(path->c_str(), anySize));
    if (!entry->second) assets.report(name, "is not a font");
  }
  return entry->second.get();
}

TextCache::Line TextCache::rasterise(const std::string& text, const TextStyle& style) {
  TTF_Font* const font = fontNamed(style.font);
  if (!font) return {};
  TTF_SetFontSize(font, pixelsOf(style.size));
  TTF_SetFontStyle(font, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));

  // The outline width stays on the shared font, so the plain letters set it back to 0.
  const auto withOutline = [&](double width) {
    constexpr SDL_Color ink{255, 255, 255, opaque};
    TTF_SetFontOutline(font, pixelsOf(width));
    const auto bitmap = Bitmap::from(SurfaceHandle(TTF_RenderUTF8_Blended(font, text.c_str(), ink)));
    return bitmap ? SdlTexture(renderer, *bitmap) : SdlTexture();
  };
  return {withOutline(0), style.outlineWidth > 0 ? withOutline(style.outlineWidth) : SdlTexture()};
}

}  // namespace cookplay
