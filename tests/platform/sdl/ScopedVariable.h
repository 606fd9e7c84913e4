// Sets an environment variable for as long as it lives. An empty value unsets it.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/sdl/Sdl.h"

namespace cookplay {

class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name(name), before(environment(name)) { set(value); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { set(before); }

 private:
  void set(const std::string& value) const { value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1); }

  const char* name;
  std::string before;
};

}  // namespace cookplay
