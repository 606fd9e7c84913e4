/*
 * Finds assets by name in one folder and warns of each unusable name once, however often it is
 * asked for.
 */
#include "engine/AssetFolder.h"

#include <filesystem>

namespace cookplay {

AssetFolder::AssetFolder(std::string path, Log& log) : path(std::move(path)), log(log) {}

std::optional<std::string> AssetFolder::find(std::string_view name) {
  const std::filesystem::path file = std::filesystem::path(path) / name;
  std::error_code unreadable;
  // Comparing the file name turns down names with a folder in them, such as "a/b.png". The error
  // code keeps a failed lookup from throwing; it counts as missing.
  if (file.filename() == name && std::filesystem::is_regular_file(file, unreadable)) return file.string();
  report(name, "is missing");
  return std::nullopt;
}

void AssetFolder::report(std::string_view name, std::string_view problem) {
  if (reported.emplace(name).second) log.warning("asset \"" + std::string(name) + "\" " + std::string(problem));
}

std::string numbered(std::string_view pattern, int number) {
  constexpr std::string_view mark = "%d";
  std::string name(pattern);
  // "a%d_%d" with 7 gives "a7_7".
  for (auto at = name.find(mark); at != std::string::npos; at = name.find(mark, at)) {
    name.replace(at, mark.size(), std::to_string(number));
  }
  return name;
}

}  // namespace cookplay
