// Keeps the store in one XML file. A save replaces the file in one step, so it is whole whenever the program dies.
//
// Nothing here fails: a file that cannot be read is set aside, a folder that cannot be written to keeps nothing, and
// either costs one line of warning. Main thread only; it must not outlive its log.
#pragma once

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Store.h"

namespace cookplay {

class FileStorage final : public Storage {
 public:
  // The file's folder is made at the first save.
  FileStorage(std::string path, Log& log);

  StoredValues load() override;
  void save(const StoredValues& values) override;

 private:
  void setAside();
  void warnOnce(const std::string& problem);

  std::string path;
  Log& log;
  std::optional<StoredValues> onDisk;  // What the file is known to hold.
  bool mayReplace = true;              // False while an unreadable file could not be moved out of the way.
  bool warned = false;
};

}  // namespace cookplay
