// The real renderer without a display, on a screen of 1024 x 768 pixels: for screenshots and tests.
//
//   OffscreenRenderer renderer(assets);
//   Engine engine(platform, seed);  // After the renderer, which must outlive every picture that it has drawn.
//   ...
//   engine.draw(list);
//   renderer.savePicture(list, "shot.png");
#pragma once

#include <memory>
#include <string>

#include "engine/AssetFolder.h"
#include "engine/DrawList.h"

namespace cookplay {

class OffscreenRenderer {
 public:
  // Throws a `std::runtime_error` if there is no OpenGL to draw with. The assets must outlive it.
  explicit OffscreenRenderer(AssetFolder& assets);
  ~OffscreenRenderer();

  // Draws the list into a PNG file. False if the file cannot be written.
  bool savePicture(const DrawList& list, const std::string& path);

 private:
  struct Screen;
  std::unique_ptr<Screen> screen;
};

}  // namespace cookplay
