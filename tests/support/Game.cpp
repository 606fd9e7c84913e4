/*
 * Runs the game on the headless platform, one frame at a time. launch and the open calls go
 * through start, which replaces engine and app, and they finish with a frame of zero length, so
 * the scene is running while time() still reads zero. A frame throws PlayFailure if an unexpected
 * warning is on record.
 */
#include "support/Game.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "app/GameApp.h"
#include "state/Levels.h"

namespace cookplay {

void Game::start() {
  // The app goes before its engine, and the old engine before the new one is built; assigning from
  // make_unique alone would let two engines overlap.
  app.reset();
  runningEngine.reset();
  runningEngine = std::make_unique<Engine>(platform.services(), seed);
  app = std::make_unique<GameApp>();
  frames = 0;
  if (!app->launch()) throw PlayFailure("the launch failed");
}

// The launch screen is built and never run, so what it asked for does not count.
void Game::startPastLaunchScreen() {
  const std::size_t earlierEvents = platform.events.size();
  start();
  platform.events.resize(earlierEvents);
}

void Game::launch() {
  start();
  runFrameOf(0s);
}

void Game::open(Screen screen) {
  startPastLaunchScreen();
  showOnly(routes().screen(screen));
}

void Game::open(int level, int step) {
  startPastLaunchScreen();
  // stepOf gives null for a number that is no level, so this must come before the pointer is
  // written through.
  if (!stepOf(level)) throw PlayFailure("there is no level " + std::to_string(level));
  *stepOf(level) = step;
  state().WhichLevel = level;
  state().WhichSauce = 1;
  state().WhichItemSelect = CookingLiquid::Water;
  showOnly(routes().dish(level));
}

void Game::showOnly(std::unique_ptr<Scene> scene) {
  engine().scenes().replaceAll(std::move(scene));
  runFrameOf(0s);
}

void Game::runFrame() {
  if (beforeFrame) beforeFrame();
  ++frames;
  runFrameOf(frameTime);
  if (afterFrame) afterFrame();
}

void Game::runFrameOf(Seconds length) {
  runningEngine->runFrame(length);
  const auto isExpected = [this](const std::string& warning) {
    return std::ranges::any_of(expectedWarnings,
                               [&warning](const std::string& part) { return warning.find(part) != warning.npos; });
  };
  // Warnings stay on record, so an unexpected one from the launch fails the first frame after it,
  // and later frames too until it is cleared.
  const auto unexpected = std::ranges::find_if_not(platform.warnings, isExpected);
  if (unexpected != platform.warnings.end()) throw PlayFailure(*unexpected);
}

std::string Game::screenName() const {
  const Scene* scene = runningEngine->scenes().running();
  const Node* layer = scene ? scene->layer() : nullptr;
  if (!layer) return {};
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, nullptr),
      &std::free);
  const std::string name = demangled.get();
  // Keeps what follows the last colon; without one, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace cookplay
