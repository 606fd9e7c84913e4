// Turns SDL's events into what a phone would give the game: one finger, a back key, a pause and a resume.
// It must not outlive the engine or the application.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Engine.h"

namespace cookplay {

class DesktopInput {
 public:
  DesktopInput(Engine& engine, Application& application) : engine(engine), application(application) {}

  // The window's size is in the units of mouse events.
  void handle(const SDL_Event& event, Size window);

  bool isMinimised() const { return minimised; }

 private:
  enum class Phase { Down, Move, Up };

  // The mouse, or one finger on one screen.
  struct Pointer {
    SDL_TouchID device = SDL_MOUSE_TOUCHID;
    SDL_FingerID finger = 0;

    friend bool operator==(Pointer, Pointer) = default;
  };

  void handleButton(Phase phase, const SDL_MouseButtonEvent& event, Size window);
  void handleFinger(Phase phase, const SDL_TouchFingerEvent& event);
  void handleWindow(const SDL_WindowEvent& event);
  // The place is in fractions of the window, from its upper left.
  void touch(Phase phase, Pointer pointer, Point place);
  void cancelTouch();
  void setMinimised(bool isMinimised);

  Engine& engine;
  Application& application;
  std::optional<Pointer> touching;  // All others are ignored until it lifts.
  bool minimised = false;
};

}  // namespace cookplay
