// The real game on the headless platform, run a frame at a time with a fixed step and seed. It stands in for the
// machine; the hands are the Player's. Only one can be started at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "state/Routes.h"
#include "support/AssetPath.h"
#include "support/HeadlessPlatform.h"

namespace cookplay {

// The game warned of something, or a player could not get on.
struct PlayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Game {
 public:
  static constexpr Seconds frameTime{1.0 / 60};

  explicit Game(std::uint32_t seed = 1, const std::string& assetsPath = builtAssetsPath())
      : platform(assetsPath), seed(seed) {}

  // Set it up before starting; read it at any time. It keeps its store from one start to the next.
  HeadlessPlatform platform;
  // Parts of the warnings that a test provokes on purpose, such as the name of a picture that it has taken away. A
  // warning that holds one of them fails no frame, and stays in `platform.warnings` for the test to check.
  std::vector<std::string> expectedWarnings;

  // Called around each frame, for whoever films or measures.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;

  // Each of these starts the program anew, and returns with the first scene running and no time passed in it.
  void launch();
  void open(Screen screen);
  // Levels count from 1 and steps from 0. The first sauce and the first cooking liquid count as chosen.
  void open(int level, int step);
  template <class ScreenLayer>
  void open() {
    startPastLaunchScreen();
    showOnly(Scene::of<ScreenLayer>());
  }

  bool isStarted() const { return app != nullptr; }

  // Throws PlayFailure if the game has warned of anything that the test did not expect, such as a missing asset.
  void runFrame();
  void pause() { app->enterBackground(); }
  void resume() { app->enterForeground(); }

  // The time that the frames have covered since the start.
  Seconds time() const { return frames * frameTime; }

  // The class of the running scene's layer, without its namespace.
  std::string screenName() const;

 private:
  void start();
  void startPastLaunchScreen();
  void showOnly(std::unique_ptr<Scene> scene);
  void runFrameOf(Seconds length);

  std::uint32_t seed;
  std::unique_ptr<Engine> runningEngine;
  std::unique_ptr<Application> app;
  int frames = 0;
};

}  // namespace cookplay
