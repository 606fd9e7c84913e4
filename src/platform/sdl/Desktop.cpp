/*
 * Sets up what the game stands on and drives its main loop. `run` checks the asset folder, builds
 * the parts in order of need and launches the application; `runFrames` then repeats the same
 * round: take events, advance the engine, draw into a list, show it, sleep until the next frame is
 * due. Failures on the way are thrown, and `runDesktop` turns them into a logged line and an exit
 * status.
 */
#include "platform/sdl/Desktop.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/FileStorage.h"
#include "platform/sdl/ConsoleLog.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/sdl/DesktopSystem.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/SdlAudio.h"

namespace cookplay {
namespace {

using Clock = std::chrono::steady_clock;

// While the window is minimised this waits, without waking, until it is restored or closed.
void handleEvents(Engine& engine, DesktopInput& input, const DesktopWindow& window, SdlAudio& audio) {
  SDL_Event event;
  while (!engine.isQuitting() && SDL_PollEvent(&event)) input.handle(event, window.size());
  if (!input.isMinimised()) return;
  // `SDL_WaitEvent` returns 0 on an error, which also ends the wait.
  audio.sleepDuring([&] {
    while (!engine.isQuitting() && input.isMinimised() && SDL_WaitEvent(&event)) input.handle(event, window.size());
  });
}

void runFrames(Engine& engine, Application& application, DesktopWindow& window, SdlAudio& audio) {
  DesktopInput input(engine, application);
  DrawList list;
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
  while (true) {
    handleEvents(engine, input, window, audio);
    const Clock::time_point now = Clock::now();
    // `exchange` stores this frame's start and gives back the last one's, so the engine gets the
    // time between the two, including any spell spent minimised.
    if (!engine.isQuitting()) engine.runFrame(now - std::exchange(lastFrame, now));
    // Asked again after the frame, so that a quit from either an event or the frame itself returns
    // before anything more is drawn.
    if (engine.isQuitting()) return;
    engine.draw(list);
    window.show(list);

    // Counted from when the frame was due, so that oversleeping does not add up; but a late frame is not made up for.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(engine.frameInterval()), Clock::now());
    // With an interval of 16 ms and a frame due at 100, the next is due at 116. If the work ends
    // at 110 this sleeps for 6 ms; if it ends at 130, `due` becomes 130, there is no sleep, and
    // the count goes on from there.
    std::this_thread::sleep_until(due);
  }
}

// Keeps the values only while the game runs.
class MemoryStorage final : public Storage {
 public:
  StoredValues load() override { return {}; }
  void save(const StoredValues& /*values*/) override {}
};

std::unique_ptr<Storage> openStorage(const System& system, Log& log) {
  const std::string folder = system.writablePath();
  if (!folder.empty()) return std::make_unique<FileStorage>(folder + "/settings.xml", log);
  log.warning("the user has no home folder to keep the settings in; progress will not be kept");
  return std::make_unique<MemoryStorage>();
}

void run(const std::string& assetsPath, JavaCalls& java, const std::function<std::unique_ptr<Application>()>& makeApp,
         Log& log) {
  // With an error code to fill in, the check does not throw: a folder that is missing or cannot be
  // examined simply gives false.
  if (std::error_code unreadable; !std::filesystem::is_directory(assetsPath, unreadable)) {
    throw std::runtime_error("no asset folder at \"" + assetsPath + "\"");
  }
  AssetFolder assets(assetsPath, log);
  DesktopWindow window(assets);
  SdlAudio audio(assets, log);
  DesktopSystem system(log);
  const std::unique_ptr<Storage> storage = openStorage(system, log);
  // The audio and the system each fill two places in the platform. The engine is declared after
  // all the parts it is given, so it is destroyed before them.
  Engine engine({log, assets, window, audio, audio, *storage, java, system, system}, std::random_device()());

  const std::unique_ptr<Application> application = makeApp();
  window.wishFor(application->surfaceAttributes());
  if (!application->launch()) throw std::runtime_error("the game could not be launched");
  runFrames(engine, *application, window, audio);
}

}  // namespace

int runDesktop(const std::string& assetsPath, JavaCalls& java,
               const std::function<std::unique_ptr<Application>()>& makeApp) {
  // Declared outside the `try`, because the handler still needs it after everything in `run` has
  // been destroyed.
  ConsoleLog log;
  try {
    run(assetsPath, java, makeApp, log);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    log.error(failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace cookplay
