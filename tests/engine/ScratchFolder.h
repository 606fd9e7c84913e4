// A temporary folder that goes, with all that is in it, when this object does.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace cookplay {

// Not copyable, since the first copy to go would delete the folder under the other.
class ScratchFolder {
public:
  ScratchFolder() {
    // mkdtemp replaces the X's in place, so from here on root is the real name.
    if (!mkdtemp(root.data())) throw std::runtime_error("cannot make " + root);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw, as a destructor must not.
    std::filesystem::remove_all(root, ignored);
  }

  std::string path(const std::string& name = "") const { return root + "/" + name; }
  // The temporary stream closes at the end of the statement, so the bytes can be read back at
  // once.
  void write(const std::string& name, const std::string& bytes) const { std::ofstream(path(name)) << bytes; }
  std::string read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path(name)).rdbuf();
    return bytes.str();
  }

private:
  std::string root = std::filesystem::temp_directory_path() / "cookplay-XXXXXX";
};

}  // namespace cookplay
