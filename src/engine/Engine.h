// The engine: it owns the scenes, the pictures and the store, and runs them a frame at a time.
//
// It has no loop and no clock. A platform hands it input and the time of each frame, so a run with a fixed step and
// seed repeats exactly. There is one engine at a time, used from one thread; game code reaches it through `engine()`.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/Picture.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/SceneStack.h"
#include "engine/Store.h"

namespace cookplay {

enum class Key;

class Engine {
 public:
  Engine(const Platform& platform, std::uint32_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // --- For the game.

  const Platform& platform() const { return services; }
  Audio& audio() const { return services.audio; }
  SceneStack& scenes() { return sceneStack; }
  PictureCache& pictures() { return pictureCache; }
  Store& store() { return settings; }
  Random& random() { return gameRandom; }
  // For what is only seen, such as particles: redrawing them must not change how a seeded game plays.
  Random& decorationRandom() { return looksRandom; }

  // In pixels until a design size is set; from then on the design size, which is stretched over the window.
  Size windowSize() const { return designSize.value_or(services.view.pixelSize()); }
  void setDesignSize(Size size) { designSize = size; }

  Seconds frameInterval() const { return interval; }
  void setFrameInterval(Seconds newInterval) { interval = newInterval; }

  // While this is off, no touch or key reaches any node.
  void setInputEnabled(bool enabled) { inputEnabled = enabled; }

  // While the frames are stopped, no time passes and input is dropped. Stopping them ends the touch.
  void stopFrames();
  void startFrames() { framesStopped = false; }
  bool areFramesStopped() const { return framesStopped; }

  // Asks the platform to end the program.
  void quit() { quitting = true; }
  bool isQuitting() const { return quitting; }

  // --- For the platform. Input is in window design units and waits for the next frame. A second finger is ignored.

  void touchDown(Point point);
  void touchMove(Point point);
  void touchUp(Point point);
  // The finger is lost. The nodes see it lifted where it last was.
  void touchCancel();
  void releaseKey(Key key);

  void runFrame(Seconds time);
  // Fills the list anew.
  void draw(DrawList& list) const;

 private:
  struct Input {
    enum class Kind { Down, Move, Up, Key } kind;
    Point point = {};
    Key key = {};
  };

  void deliverInput();
  void deliver(const Input& input);
  void changeScene();

  Platform services;
  Store settings;
  PictureCache pictureCache;
  Random gameRandom;
  Random looksRandom;
  SceneStack sceneStack;

  std::optional<Size> designSize;
  Seconds interval{1.0 / 60};
  std::deque<Input> waitingInput;
  std::optional<Point> finger;  // Where the platform last saw it, while it is down.
  Point lastDelivered;
  bool touchWasHeard = false;  // If not, its moves and its end must not go to whoever held the touch before.
  bool inputEnabled = true;
  bool framesStopped = false;
  bool quitting = false;
  bool sceneIsNew = false;
};

// The engine that is alive now.
Engine& engine();

}  // namespace cookplay
