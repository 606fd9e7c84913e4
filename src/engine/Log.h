// Where the game's few lines of text go. A platform fills this interface.
#pragma once

#include <string_view>

namespace cookplay {

class Log {
 public:
  virtual ~Log() = default;

  virtual void info(std::string_view line) = 0;

  // Something is wrong, and play goes on without it. Any such line fails a test.
  virtual void warning(std::string_view line) = 0;
};

}  // namespace cookplay
