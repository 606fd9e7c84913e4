// All that the engine asks of the machine it runs on. A platform owns these services, and they outlive the engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/AssetFolder.h"
#include "engine/Audio.h"
#include "engine/Geometry.h"
#include "engine/JavaCalls.h"
#include "engine/Log.h"
#include "engine/Store.h"

namespace cookplay {

struct DrawList;

// What the game wishes of its drawing surface, in bits.
struct SurfaceAttributes {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
  int multisamples = 0;
};

// The window.
class View {
 public:
  virtual ~View() = default;

  virtual bool isOpen() const = 0;
  virtual void open(std::string_view title) = 0;
  virtual Size pixelSize() const = 0;

  // Draws the list into a PNG file, at one pixel to the design unit. False if that fails.
  virtual bool savePicture(const DrawList& list, const std::string& path) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void initialise() = 0;
  virtual void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) = 0;
};

// The rest of the operating system.
class System {
 public:
  virtual ~System() = default;

  // The wall clock, in milliseconds since 1970.
  virtual std::int64_t currentTimeMillis() const = 0;
  // The user's data folder, without a slash at its end. Empty if there is none.
  virtual std::string writablePath() const = 0;
  virtual void openUrl(std::string_view url) = 0;
};

struct Platform {
  Log& log;
  AssetFolder& assets;
  View& view;
  Audio& audio;
  ClipPlayer& clips;
  Storage& storage;
  JavaCalls& java;
  Analytics& analytics;
  System& system;
};

// The other direction: what a platform calls in the game.
class Application {
 public:
  virtual ~Application() = default;

  // Asked before the launch.
  virtual SurfaceAttributes surfaceAttributes() const = 0;
  // Runs the first scene. False ends the program.
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

}  // namespace cookplay
