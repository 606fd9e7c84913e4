#include "platform/sdl/ConsoleLog.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace cookplay {
namespace {

// In one piece, so that the lines of two threads never mix.
void write(std::string_view kind, std::string_view text) {
  std::string line = "cookplay: " + std::string(kind) + std::string(text);
  std::ranges::replace(line, '\n', ' ');
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void ConsoleLog::info(std::string_view line) { write("", line); }

void ConsoleLog::warning(std::string_view line) { write("warning: ", line); }

void ConsoleLog::error(std::string_view line) { write("error: ", line); }

}  // namespace cookplay
