// The built game in a process of its own, started by its launcher as for a new player, and ended when this goes.
#pragma once

#include <sys/types.h>

#include "engine/Time.h"
#include "support/ScratchFolder.h"

namespace cookplay {

class GameProcess {
 public:
  // Throws a `std::runtime_error` if there is no launcher.
  GameProcess();
  ~GameProcess();

  // Of all its threads, so far.
  Seconds processorTime() const;
  bool isRunning() const;
  // What it has printed.
  std::string output() const;

 private:
  ScratchFolder dataFolder;
  pid_t id = 0;
};

}  // namespace cookplay
