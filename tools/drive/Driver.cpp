/*
 * Reads commands line by line and applies each to one headless game, stopping at the first
 * failure. `run` splits a line into words, and `execute` either starts the game or, once it has
 * started, hands the command to `play`. Arguments are taken from the same `Words`, so what is left
 * at the end is an error. A film is made through the game's frame hook, which is set all along but
 * takes pictures only while `nextFilmShot` holds a time. Pictures for films and single shots go
 * through the same renderer and draw list.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <sstream>

#include "drive/Dump.h"
#include "state/Levels.h"
#include "support/Playthroughs.h"
#include "support/Screens.h"

namespace cookplay {
namespace {

constexpr Seconds longestWait = 24h;
constexpr double farthestTouch = 1e6;

}  // namespace

const char* const Driver::usage =
    R"(usage: cookplay-drive [--seed N] [--banner] [--by-hand] [--film PREFIX] [--film-every SECONDS] < commands

  --banner          a window of 1280 x 720 with a banner of 90
  --by-hand         solve plays by the hint hand alone, as a child who cannot read
  --film PREFIX     solve writes PREFIX-000.png and so on, every half second of game time or as --film-every says

  launch            start from the launch screen
  open LEVEL STEP   start at that step; levels count from 1 and steps from 0
  show SCREEN       start at the screen of that class, such as MainScreen
  down X Y          one touch event in design units, y up, then one frame; so too move and up
  wait SECONDS      let game time pass
  back              the back key
  pause, resume     to the background, and back again
  solve             play a step that has just opened, until its next-step or next-level button is ready
  shot FILE         write the screen as a PNG
  dump              print the screen, its sprites and the events since the last dump, as one line of JSON
  # TEXT            a comment
)";

// Options are taken in order, so a repeated one overrides the earlier, and an option's value is
// taken whatever it looks like: after `--film`, even "--banner" is the prefix.
DriveOptions DriveOptions::parse(Words arguments) {
  DriveOptions options;
  while (!arguments.isEmpty()) {
    const std::string option = arguments.take("an option");
    if (option == "--seed") {
      options.seed = arguments.takeNumber<std::uint32_t>("a seed", 0, std::numeric_limits<std::uint32_t>::max());
    } else if (option == "--banner") {
      options.banner = true;
    } else if (option == "--by-hand") {
      options.byHand = true;
    } else if (option == "--film") {
      options.filmPrefix = arguments.take("a prefix");
    } else if (option == "--film-every") {
      // With 0 the next shot is always due, so every frame is filmed.
      options.filmInterval = Seconds(arguments.takeNumber("seconds", 0.0, longestWait.count()));
    } else {
      throw std::runtime_error("unknown option \"" + option + "\"");
    }
  }
  return options;
}

// The parameter has been moved from by the time it could be read again, hence `this->options`. The
// member is declared before the game, so the seed is ready when the game is made.
Driver::Driver(DriveOptions options, std::ostream& output)
    : options(std::move(options)), output(output), game(this->options.seed), player(game) {
  if (this->options.banner) game.platform.squeezeUnderBanner();
  game.afterFrame = [this] { filmIfDue(); };
}

int Driver::run(std::istream& commands, std::ostream& errors) {
  int number = 1;
  // Blank lines and comments are counted too, so the number in an error matches the input.
  for (std::string line; std::getline(commands, line); ++number) {
    try {
      execute(Words::of(line));
    } catch (const std::exception& failure) {
      errors << "cookplay-drive: line " << number << " (" << line << "): " << failure.what() << '\n';
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}

void Driver::execute(Words words) {
  if (words.isEmpty()) return;
  const std::string command = words.take("a command");
  // Leaves before the check for leftover words, since the text of a comment is never taken.
  if (command.starts_with('#')) return;
  if (command == "launch") {
    game.launch();
  } else if (command == "open") {
    open(words);
  } else if (command == "show") {
    show(words.take("a screen"));
  } else if (game.isStarted()) {
    play(command, words);
  } else {
    throw std::runtime_error("the first command must be launch, open or show");
  }
  // Checked after the command has run, so "back now" presses the key and then fails.
  words.expectEnd();
  // Not every warning is followed by a frame: a damaged picture is only found by a shot.
  if (!game.platform.warnings.empty()) throw PlayFailure(game.platform.warnings.front());
}

void Driver::play(const std::string& command, Words& words) {
  if (command == "down") return touch(&Engine::touchDown, words);
  if (command == "move") return touch(&Engine::touchMove, words);
  if (command == "up") return touch(&Engine::touchUp, words);
  if (command == "wait") return player.wait(Seconds(words.takeNumber("seconds", 0.0, longestWait.count())));
  if (command == "back") return player.pressBack();
  if (command == "pause") return game.pause();
  if (command == "resume") return game.resume();
  if (command == "solve") return solveStep();
  // The name may hold spaces, though a run of them comes out as one.
  if (command == "shot") return shoot(words.takeRest("a file name"));
  if (command != "dump") throw std::runtime_error("unknown command \"" + command + "\"");
  // The flush lets a program at the other end of a pipe read the line before it sends its next
  // command.
  output << dump(game) << std::endl;
  game.platform.events.clear();
}

void Driver::open(Words& words) {
  const int level = words.takeNumber("a level", 1, MaxLevel);
  // The limit depends on the level just read: one with 5 playthroughs takes steps 0 to 4.
  const int step = words.takeNumber("a step", 0, static_cast<int>(playthroughsOf(level).size()) - 1);
  game.open(level, step);
}

void Driver::show(const std::string& name) {
  const auto screen = std::ranges::find(allScreens(), name, &NamedScreen::name);
  if (screen == allScreens().end()) throw std::runtime_error("unknown screen \"" + name + "\"");
  (game.*screen->open)();
}

void Driver::touch(void (Engine::*event)(Point), Words& words) {
  // "nan" is refused as well, because it fails both comparisons with the limits.
  const double x = words.takeNumber("x", -farthestTouch, farthestTouch);
  const double y = words.takeNumber("y", -farthestTouch, farthestTouch);
  (engine().*event)({x, y});
  // Without a frame here, the next command would meet a game that has not yet run with this touch.
  game.runFrame();
}

void Driver::solveStep() {
  const int level = state().WhichLevel;
  // Due at once, so the call below films the opening state before any frame runs. Started at 12 s
  // with the usual interval, the film has shots due at 12, 12.5 and 13 s.
  if (!options.filmPrefix.empty()) nextFilmShot = game.time();
  filmIfDue();
  if (options.byHand) {
    solveByHand(player, level, currentStep());
  } else {
    solve(player, level, currentStep());
  }
  // Ends the film, or later commands would go on with it. `filmShots` keeps counting, so another
  // solve adds pictures and does not overwrite these.
  nextFilmShot.reset();
}

void Driver::filmIfDue() {
  // The tolerance keeps a time that rounding has left just short of the mark from waiting one more
  // frame. The next mark is counted from the last mark, not from now, so late frames do not make
  // the film drift.
  if (!nextFilmShot || game.time() + timeTolerance < *nextFilmShot) return;
  *nextFilmShot += options.filmInterval;
  std::ostringstream path;
  // Three digits are the least, not the most: shot 7 ends in "-007.png" and shot 1000 in
  // "-1000.png".
  path << options.filmPrefix << '-' << std::setw(3) << std::setfill('0') << filmShots++ << ".png";
  shoot(path.str());
}

void Driver::shoot(const std::string& path) {
  if (!renderer) renderer.emplace(game.platform.services().assets);
  // The list is filled anew, so the picture shows the game as it is now, even if no frame has run
  // since the last command.
  engine().draw(list);
  if (!renderer->savePicture(list, path)) throw std::runtime_error("cannot write \"" + path + "\"");
}

}  // namespace cookplay
