#include "support/Transcript.h"

#include <array>
#include <charconv>
#include <utility>

#include "support/Game.h"

namespace cookplay {
namespace {

// The shortest text that reads back as the very same number.
std::string exactly(double number) {
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.begin(), text.end(), number).ptr};
}

}  // namespace

Transcript::Transcript(const std::string& path) : file(path) {
  if (!file) throw std::runtime_error("cannot write \"" + path + "\"");
}

void Transcript::write(std::string_view line) {
  file << line << std::endl;
  framesWaited = 0;
}

void Transcript::input(std::string_view line) {
  write(line);
  ++inputCount;
}

void Transcript::touch(std::string_view command, Point point) {
  input(std::string(command) + ' ' + exactly(point.x) + ' ' + exactly(point.y));
  frameIsIncluded = true;
}

void Transcript::back() {
  input("back");
  frameIsIncluded = true;
}

void Transcript::pause() { input("pause"); }

void Transcript::resume() { input("resume"); }

// Idle frames in a row make one wait, whose line is written over as it grows.
void Transcript::frame() {
  if (std::exchange(frameIsIncluded, false)) return;
  if (framesWaited++ == 0) waitStart = file.tellp();
  file.seekp(waitStart) << "wait " << std::to_string((framesWaited * Game::frameTime).count()) << std::endl;
}

}  // namespace cookplay
