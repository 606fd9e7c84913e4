/*
 * Reads and changes an X display through a connection of its own, which closes with the object.
 */
#include "bench/BareDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace cookplay {

BareDisplay::BareDisplay() : display(XOpenDisplay(nullptr), XCloseDisplay) {
  if (!display) throw std::runtime_error("no display");
}

bool BareDisplay::showsSomething() const {
  Screen* const screen = XDefaultScreenOfDisplay(display.get());
  const int x = XWidthOfScreen(screen) / 2;
  const int y = XHeightOfScreen(screen) / 2;
  XImage* const image = XGetImage(display.get(), XRootWindowOfScreen(screen), x, y, 1, 1, AllPlanes, ZPixmap);
  // The mask keeps the low 24 bits, so whatever lies above them cannot make a black pixel count as
  // lit.
  const bool isLit = (XGetPixel(image, 0, 0) & 0xFFFFFF) != 0;
  XDestroyImage(image);
  return isLit;
}

void BareDisplay::minimiseWindows() {
  XUnmapSubwindows(display.get(), XDefaultRootWindow(display.get()));
  // Xlib may hold requests back; this sends them and waits until the server has handled them.
  XSync(display.get(), False);
}

}  // namespace cookplay
