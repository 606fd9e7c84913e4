// The desktop's log: one line each, to standard error. It holds nothing, and may be used from any thread.
#pragma once

#include "engine/Log.h"

namespace cookplay {

class ConsoleLog final : public Log {
 public:
  void info(std::string_view line) override;
  void warning(std::string_view line) override;

  // Why the program cannot go on.
  void error(std::string_view line);
};

}  // namespace cookplay
