// What a player does, written down as the commands that make cookplay-drive do the same.
//
// Each command is in the file before the game gets to see it, so the file is whole however the program ends.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace cookplay {

class Transcript {
 public:
  // Replaces the file. Throws a `std::runtime_error` if it cannot be written.
  explicit Transcript(const std::string& path);

  // A line that takes no frame and is no input.
  void write(std::string_view line);

  // The inputs. A touch and the back key include the frame that follows them.
  void touch(std::string_view command, Point point);
  void back();
  void pause();
  void resume();

  // Before each frame.
  void frame();

  std::int64_t inputs() const { return inputCount; }

 private:
  void input(std::string_view line);

  std::ofstream file;
  std::int64_t inputCount = 0;
  bool frameIsIncluded = false;
  int framesWaited = 0;      // By the last line, if that is a wait.
  std::streampos waitStart;  // Of that line.
};

}  // namespace cookplay
