// Plays the headless game by text commands, for looking at a step or reproducing a report. `usage` lists them.
// Only one can be playing at a time.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "drive/Words.h"
#include "engine/DrawList.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/Player.h"

namespace cookplay {

struct DriveOptions {
  // Throws a `std::runtime_error` for arguments that make no sense.
  static DriveOptions parse(Words arguments);

  std::uint32_t seed = 1;
  bool banner = false;
  bool byHand = false;          // Solves by following the hint hand.
  std::string filmPrefix = {};  // Empty for no film.
  Seconds filmInterval = 0.5s;
};

class Driver {
 public:
  static const char* const usage;

  // Only `dump` writes to the output, which must outlive the driver.
  Driver(DriveOptions options, std::ostream& output);

  // Runs one command a line, and returns the exit status. It stops at the first that fails, with one line of error.
  int run(std::istream& commands, std::ostream& errors);

 private:
  void execute(Words words);
  void play(const std::string& command, Words& words);
  void open(Words& words);
  void show(const std::string& name);
  void touch(void (Engine::*event)(Point), Words& words);
  void solveStep();
  void filmIfDue();
  void shoot(const std::string& path);

  DriveOptions options;
  std::ostream& output;
  std::optional<OffscreenRenderer> renderer;  // Made for the first shot. It outlives the game's pictures.
  Game game;
  Player player;
  DrawList list;
  std::optional<Seconds> nextFilmShot;  // In game time, while a film is being made.
  int filmShots = 0;
};

}  // namespace cookplay
