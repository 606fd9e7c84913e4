/*
 * Stretches board lengths to the window, each axis by its own factor.
 */
#include "state/Layout.h"

#include "engine/Engine.h"

namespace cookplay {

double layoutX(double x) {
  const Size window = engine().windowSize();
  // A square window takes the landscape width here and the portrait height in `layoutY`, so both
  // divide by 1024.
  return window.width / (window.width < window.height ? portraitDesign : landscapeDesign).width * x;
}

double layoutY(double y) {
  const Size window = engine().windowSize();
  return window.height / (window.width > window.height ? landscapeDesign : portraitDesign).height * y;
}

// The mean of both factors: a 2048 x 768 window gives (2 + 1) * 0.5 = 1.5.
double layoutScale() { return (layoutX(1) + layoutY(1)) * 0.5; }

}  // namespace cookplay
