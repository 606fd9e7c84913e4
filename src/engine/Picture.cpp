#include "engine/Picture.h"

#include <array>
#include <fstream>

namespace cookplay {
namespace {

// The build renders the art at this resolution.
constexpr double pixelsPerUnit = COOKPLAY_PIXELS_PER_UNIT;

// A PNG file opens with a fixed text, then its width and height as big-endian numbers of four bytes.
std::optional<Size> readPngSize(const std::string& path) {
  using namespace std::string_view_literals;
  constexpr std::string_view opening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
  std::array<char, opening.size() + 8> bytes{};
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) return std::nullopt;
  const std::string_view header(bytes.data(), bytes.size());
  if (!header.starts_with(opening)) return std::nullopt;

  const auto unitsAt = [header](std::size_t offset) {
    double pixels = 0;
    for (const char byte : header.substr(offset, 4)) pixels = pixels * 256 + static_cast<unsigned char>(byte);
    return pixels / pixelsPerUnit;
  };
  return Size{unitsAt(opening.size()), unitsAt(opening.size() + 4)};
}

}  // namespace

SharedPicture PictureCache::get(std::string_view name) {
  if (const auto known = pictures.find(name); known != pictures.end()) return known->second;

  const auto picture = std::make_shared<Picture>();
  picture->name = name;
  if (const auto path = assets.find(name)) {
    if (const auto size = readPngSize(*path)) {
      picture->path = *path;
      picture->size = *size;
    } else {
      assets.report(name, "is not a PNG picture");
    }
  }
  pictures.emplace(name, picture);
  return picture;
}

void PictureCache::releaseUnused() {
  std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace cookplay
