#include "engine/Picture.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace cookplay {
namespace {

// The build renders the art at this resolution.
constexpr double pixelsPerUnit = COOKPLAY_PIXELS_PER_UNIT;

std::uint32_t numberAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t number = 0;
  for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

// The size that a picture shows at, or what is wrong with its file.
struct Examined {
  std::optional<Size> size;
  std::string_view problem;
};

// A PNG file opens with a fixed text and its first chunk, IHDR, whose data opens with the width and the height as
// big-endian numbers of four bytes. It ends with the empty chunk IEND: its length, 0, its name and a checksum of four
// bytes. A file that was cut short lacks that end, which tells it without decoding the picture or reading the chunks
// between.
Examined examinePng(const std::string& path) {
  using namespace std::string_view_literals;
  constexpr std::string_view opening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
  constexpr std::string_view ending = "\0\0\0\0IEND"sv;
  constexpr std::streamoff checksumSize = 4;
  std::ifstream file(path, std::ios::binary);
  std::array<char, opening.size() + 8> bytes{};
  if (!file.read(bytes.data(), bytes.size())) return {std::nullopt, "is not a PNG picture"};
  const std::string_view header(bytes.data(), bytes.size());
  if (!header.starts_with(opening)) return {std::nullopt, "is not a PNG picture"};
  const Size size{numberAt(header, opening.size()) / pixelsPerUnit,
                  numberAt(header, opening.size() + 4) / pixelsPerUnit};
  if (size.width == 0 || size.height == 0) return {std::nullopt, "is damaged: it has no pixels"};

  std::array<char, ending.size()> tail{};
  const std::streamoff tailStart = file.seekg(0, std::ios::end).tellg() - checksumSize - std::ssize(tail);
  if (tailStart < std::ssize(bytes) || !file.seekg(tailStart).read(tail.data(), tail.size()) ||
      std::string_view(tail.data(), tail.size()) != ending) {
    return {std::nullopt, "is damaged: it is cut short"};
  }
  return {size, {}};
}

}  // namespace

SharedPicture PictureCache::get(std::string_view name) {
  if (const auto known = pictures.find(name); known != pictures.end()) return known->second;

  const auto picture = std::make_shared<Picture>();
  picture->name = name;
  if (const auto path = assets.find(name)) {
    if (const auto [size, problem] = examinePng(*path); size) {
      picture->path = *path;
      picture->size = *size;
    } else {
      assets.report(name, problem);
    }
  }
  pictures.emplace(name, picture);
  return picture;
}

void PictureCache::releaseUnused() {
  std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace cookplay
