// From the 1024 x 768 drawing board that the screens are laid out on to the window's design units. A number that does
// not pass through these functions is called raw.
#pragma once

#include "engine/Geometry.h"

namespace cookplay {

inline constexpr Size landscapeDesign{1024, 768};
inline constexpr Size portraitDesign{768, 1024};

// Far off screen: where hidden things wait.
inline constexpr Point ParkedPosition{100000, 100000};

double layoutX(double x);
double layoutY(double y);

// The uniform scale of nearly every sprite and emitter.
double layoutScale();

inline Point design(double x, double y) { return {layoutX(x), layoutY(y)}; }
inline Point design(Point board) { return design(board.x, board.y); }
inline Size designSize(double width, double height) { return {layoutX(width), layoutY(height)}; }
inline Scale designScale(double x, double y) { return {layoutX(x), layoutY(y)}; }

}  // namespace cookplay
