// The folder of pictures, sounds, particle definitions and the font. Main thread only; it must not outlive its log.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace cookplay {

class AssetFolder {
 public:
  AssetFolder(std::string path, Log& log);

  // The path of an asset. Nothing, and a report, if there is no such file directly in the folder.
  std::optional<std::string> find(std::string_view name);

  // Warns of an asset that cannot be used, once for each name.
  void report(std::string_view name, std::string_view problem);

 private:
  std::string path;
  Log& log;
  std::set<std::string, std::less<>> reported;
};

// A numbered asset name: each "%d" of the pattern gives way to the number.
std::string numbered(std::string_view pattern, int number);

}  // namespace cookplay
