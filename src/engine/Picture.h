// Pictures by file name. The engine knows only their sizes; a renderer decodes each when it first draws it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AssetFolder.h"
#include "engine/Geometry.h"

namespace cookplay {

struct Picture {
  // Whatever a renderer makes of the file. It goes with the picture, so the renderer must outlive the engine.
  struct Texture {
    virtual ~Texture() = default;
  };

  std::string name;
  std::string path;  // Empty for a missing or damaged file, which has no size and is not drawn.
  Size size;         // In design units.
  mutable std::unique_ptr<Texture> texture;
};

using SharedPicture = std::shared_ptr<const Picture>;

class PictureCache {
 public:
  explicit PictureCache(AssetFolder& assets) : assets(assets) {}

  // Never null.
  SharedPicture get(std::string_view name);

  // Forgets the pictures that nothing else holds. Until then they stay decoded, so an animation pays for them once.
  void releaseUnused();

 private:
  AssetFolder& assets;
  std::map<std::string, SharedPicture, std::less<>> pictures;
};

}  // namespace cookplay
