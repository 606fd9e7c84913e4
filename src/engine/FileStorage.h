// Keeps the store in one XML file. A save replaces the file in one step, so it is whole whenever the program dies.
//
// Nothing here fails, and each of these costs one line of warning: a file that cannot be read is set aside; entries
// that cannot be read are left out, and the rest is read; a path that holds something other than a file (a folder, a
// pipe), or a folder that cannot be written to, keeps nothing and is left as it is. Main thread only; it must not
// outlive its log.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
  std::string freeNameAside() const;
  void setAside();
  void copyAside(const std::vector<std::string>& badEntries);
  void keepOff();
  void warnOnce(const std::string& problem);

  std::string path;
  Log& log;
  std::optional<StoredValues> onDisk;  // What the file is known to hold.
  bool mayReplace = true;  // False while the path holds what is not a store, or one that could not be moved away.
  bool warned = false;
};

}  // namespace cookplay
