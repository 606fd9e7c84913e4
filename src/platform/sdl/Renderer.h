// Draws the engine's frames into a window, on the graphics card. Main thread only.
//
// It must not outlive its window or its assets, and it must outlive every picture that it has drawn.
#pragma once

#include <string>

#include "engine/AssetFolder.h"
#include "engine/DrawList.h"
#include "platform/sdl/TextCache.h"

namespace cookplay {

class Renderer {
 public:
  // Throws an `SdlError` if the window cannot be drawn to.
  Renderer(SDL_Window& window, AssetFolder& assets);

  // Of the window.
  Size pixelSize() const;

  // Draws the list over the whole window.
  void show(const DrawList& list);

  // Draws the list into a PNG file of that many pixels, and leaves the window as it is. False if that fails.
  bool savePicture(const DrawList& list, Size pixels, const std::string& path);

 private:
  Detail detailFor(const Quad& quad) const;
  void decodeNewPictures(const DrawList& list);
  void draw(const DrawList& list, Size pixels);
  void draw(const Quad& quad);
  void draw(const Text& text);
  void draw(const Clip& clip);
  void drawTexture(const SdlTexture& texture, Quad quad);
  void submit(const Quad& quad, SDL_Texture* texture, bool isOpaque);

  AssetFolder& assets;
  SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
  TextCache texts;
  Transform designToPixels;  // Of the frame that is being drawn. Pixels count from the upper left.
};

}  // namespace cookplay
