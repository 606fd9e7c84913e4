// Looks at an X display from outside the game. The display must be black but for the game, with no window manager.
#pragma once

#include <memory>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name. Its header is full of macros.

namespace cookplay {

class BareDisplay {
 public:
  // Throws a `std::runtime_error` if there is none.
  BareDisplay();

  // Whether anything is drawn in its middle.
  bool showsSomething() const;
  // Takes all windows off the screen, as a window manager does to minimise them.
  void minimiseWindows();

 private:
  std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display;
};

}  // namespace cookplay
