// A bitmap on the graphics card. It must not outlive the renderer that it was made for.
#pragma once

#include "engine/Picture.h"
#include "platform/sdl/Bitmap.h"

namespace cookplay {

struct SdlTexture final : Picture::Texture {
  // Shows nothing.
  SdlTexture() = default;
  SdlTexture(SDL_Renderer& renderer, const Bitmap& bitmap);

  TextureHandle handle;  // Null if there is nothing to show.
  Size wholeSize;        // These four are the bitmap's.
  Rect part;
  bool isOpaque = false;
  Detail detail = Detail::Full;
};

}  // namespace cookplay
