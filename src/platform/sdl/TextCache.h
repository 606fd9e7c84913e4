// Lines of text as white textures, to be tinted as they are drawn. It keeps only the lines that are on the screen.
// It must not outlive its renderer or its assets.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/AssetFolder.h"
#include "engine/DrawList.h"
#include "platform/sdl/SdlTexture.h"

namespace cookplay {

class TextCache {
 public:
  static constexpr double pixelsPerUnit = 2;

  // Both have the same centre.
  struct Line {
    SdlTexture letters;
    SdlTexture outline;
  };

  TextCache(SDL_Renderer& renderer, AssetFolder& assets);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // Good until the end of the frame. It shows nothing if the font is missing or damaged.
  const Line& get(const std::string& text, const TextStyle& style);

  // Forgets the lines that this frame did not ask for.
  void endFrame();

 private:
  // The text, the font, the size, the outline's width, bold and italic: all that gives a line its shape.
  using Shape = std::tuple<std::string, std::string, double, double, bool, bool>;

  TTF_Font* fontNamed(const std::string& name);
  Line rasterise(const std::string& text, const TextStyle& style);

  SDL_Renderer& renderer;
  AssetFolder& assets;
  std::map<std::string, SdlHandle<TTF_Font, TTF_CloseFont>> fonts;
  std::map<Shape, Line> thisFrame;
  std::map<Shape, Line> lastFrame;
};

}  // namespace cookplay
