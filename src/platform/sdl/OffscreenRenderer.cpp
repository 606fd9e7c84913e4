/*
 * Draws frames with the window's renderer on SDL's offscreen video driver; a saved picture takes
 * its size from that renderer's output.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include "platform/sdl/Renderer.h"

namespace cookplay {
namespace {

WindowHandle openWindow(const SdlSubsystem& video) {
  constexpr int width = 1024;
  constexpr int height = 768;
  // Without video running, SDL_CreateWindow would start it by itself with a driver of SDL's
  // choosing.
  WindowHandle window(video.isRunning() ? SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL) : nullptr);
  if (!window) throw SdlError("cannot draw without a display");
  return window;
}

}  // namespace

struct OffscreenRenderer::Screen {
  explicit Screen(AssetFolder& assets) : renderer(*window, assets) {}

  // Members are built in this order and destroyed in reverse, so the renderer goes before its
  // window, and the window before video.
  SdlSubsystem video{SDL_INIT_VIDEO, "offscreen"};
  WindowHandle window = openWindow(video);
  Renderer renderer;
};

OffscreenRenderer::OffscreenRenderer(AssetFolder& assets) : screen(std::make_unique<Screen>(assets)) {}

// Defined here because the unique_ptr can only delete a Screen whose definition is known.
OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::savePicture(const DrawList& list, const std::string& path) {
  return screen->renderer.savePicture(list, screen->renderer.pixelSize(), path);
}

}  // namespace cookplay
