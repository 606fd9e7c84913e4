// The game's resizable window, and the renderer that draws into it. It must not outlive its assets.
#pragma once

#include <optional>

#include "engine/Platform.h"
#include "platform/sdl/Renderer.h"

namespace cookplay {

class DesktopWindow final : public View {
 public:
  // Throws an `SdlError` if there is no display.
  explicit DesktopWindow(AssetFolder& assets);

  // They take effect when the window is opened. A display that cannot meet them gives what it has.
  void wishFor(const SurfaceAttributes& attributes) { wishes = attributes; }

  bool isOpen() const override { return renderer.has_value(); }
  // Throws an `SdlError` if it fails.
  void open(std::string_view title) override;
  Size pixelSize() const override { return isOpen() ? renderer->pixelSize() : Size{}; }
  bool savePicture(const DrawList& list, const std::string& path) override;

  // In the units of mouse events, which on a dense display are larger than pixels.
  Size size() const;
  void show(const DrawList& list);

 private:
  AssetFolder& assets;
  SurfaceAttributes wishes;
  SdlSubsystem video;
  WindowHandle window;
  std::optional<Renderer> renderer;
};

}  // namespace cookplay
