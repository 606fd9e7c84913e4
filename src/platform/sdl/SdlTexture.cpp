/*
 * Uploads a decoded bitmap to a texture that SDL scales smoothly, and keeps the measurements
 * needed to place it.
 */
#include "platform/sdl/SdlTexture.h"

namespace cookplay {

SdlTexture::SdlTexture(SDL_Renderer& renderer, const Bitmap& bitmap)
    : wholeSize(bitmap.wholeSize), part(bitmap.part), isOpaque(bitmap.isOpaque), detail(bitmap.detail) {
  // A bitmap without pixels leaves the handle null, and Renderer::drawTexture() then draws
  // nothing.
  if (bitmap.pixels.empty()) return;
  handle.reset(SDL_CreateTexture(&renderer, Bitmap::format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  if (!handle) return;
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * SDL_BYTESPERPIXEL(Bitmap::format));
}

}  // namespace cookplay
