/*
 * Mouse and finger events are brought to one form, a pointer and a place in fractions of the
 * window, and meet in `touch`, which follows a single pointer from press to lift and passes it to
 * the engine. Window events can cut that touch short or tell the application to pause and resume.
 * `touching` and `minimised` are the only state kept between events.
 */
#include "platform/sdl/DesktopInput.h"

#include <algorithm>
#include <utility>

#include "engine/Node.h"

namespace cookplay {
namespace {

// SDL already gives fingers as fractions, so the mouse is made to match: x 200 in a window 800
// wide is 0.25.
Point fractionsOf(Size window, int x, int y) { return {x / window.width, y / window.height}; }

}  // namespace

// SDL echoes each touch as a mouse event, and can do the reverse. The echoes are dropped.
void DesktopInput::handle(const SDL_Event& event, Size window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return handleButton(Phase::Down, event.button, window);
    case SDL_MOUSEBUTTONUP:
      return handleButton(Phase::Up, event.button, window);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return touch(Phase::Move, {}, fractionsOf(window, event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
      return handleFinger(Phase::Down, event.tfinger);
    case SDL_FINGERMOTION:
      return handleFinger(Phase::Move, event.tfinger);
    case SDL_FINGERUP:
      return handleFinger(Phase::Up, event.tfinger);
    case SDL_KEYUP:
      // Acts on the release because a held key repeats only its press, so one long press counts
      // once.
      if (event.key.keysym.sym == SDLK_ESCAPE) engine.releaseKey(Key::Back);
      return;
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_QUIT:
      return engine.quit();
    default:
      return;
  }
}

void DesktopInput::handleButton(Phase phase, const SDL_MouseButtonEvent& event, Size window) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  touch(phase, {}, fractionsOf(window, event.x, event.y));
}

void DesktopInput::handleFinger(Phase phase, const SDL_TouchFingerEvent& event) {
  // Fingers with the mouse's device id are dropped, so a real finger can never equal the default
  // `Pointer`, which stands for the mouse.
  if (event.touchId != SDL_MOUSE_TOUCHID) touch(phase, {event.touchId, event.fingerId}, {event.x, event.y});
}

void DesktopInput::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return cancelTouch();
    case SDL_WINDOWEVENT_MINIMIZED:
      return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return setMinimised(false);
    default:
      return;
  }
}

void DesktopInput::touch(Phase phase, Pointer pointer, Point place) {
  // The first press claims the touch. A second finger differs from the claimed one, and a mouse
  // moving with no button down finds nothing claimed, so the next line drops both.
  if (phase == Phase::Down && !touching) touching = pointer;
  if (touching != pointer) return;

  // A mouse can leave the window, but a finger never leaves the screen.
  const auto [width, height] = engine.windowSize();
  // The engine's y runs upwards. In a window that it counts as 800 by 600, the place (0.25, 0.25)
  // becomes (200, 450).
  const Point point{std::clamp(place.x, 0.0, 1.0) * width, (1 - std::clamp(place.y, 0.0, 1.0)) * height};
  switch (phase) {
    case Phase::Down:
      return engine.touchDown(point);
    case Phase::Move:
      return engine.touchMove(point);
    case Phase::Up:
      touching.reset();
      return engine.touchUp(point);
  }
}

void DesktopInput::cancelTouch() {
  // With nothing claimed, later moves and the lift of a finger still held down are ignored until a
  // new press.
  touching.reset();
  engine.touchCancel();
}

// A window is also "restored" from being maximised, and the application must hear its two hooks strictly in turn.
void DesktopInput::setMinimised(bool isMinimised) {
  if (std::exchange(minimised, isMinimised) == isMinimised) return;
  if (minimised) {
    // The touch ends before the application is paused, so it is not left held down in the
    // background.
    cancelTouch();
    application.enterBackground();
  } else {
    application.enterForeground();
  }
}

}  // namespace cookplay
