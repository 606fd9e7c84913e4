// The beats that the dishes' timelines share: how props enter, leave, pulse and pour.
//
// A prop that is yet to enter waits one screen width to the left or right of its place.
#pragma once

#include "engine/Tweens.h"

namespace cookplay {

inline constexpr Point screenWidth{1024, 0};
inline constexpr Point screenHeight{0, 768};

constexpr Point offLeft(Point place) { return place - screenWidth; }
constexpr Point offRight(Point place) { return place + screenWidth; }

// Where a prop stands, or will stand once it has slid in.
Point placeOf(const Node& prop);

// From off screen to the prop's place, and from there off to the right. Sliding makes a sound; gliding is silent, for
// what moves along with something else.
Action slideIn(Seconds duration = 0.5s);
Action glideIn(Seconds duration = 0.5s);
Action slideOut(Seconds duration = 0.8s);
Action glideOut(Seconds duration = 0.8s);
Action slideTo(Seconds duration, Point target);

// From scale 0 to the layout's with a little overshoot, and with the sound of sliding.
Action growIn(Seconds duration = 0.4s);

Action park();

// For ever, to a multiple of the layout's scale and back.
Action pulse(double factor);

// How a tool pours: it comes to `upright`, and turns on its way from there to `tipped`.
struct Tilt {
  Point upright = {};
  Point tipped = {};
  double angle = -60;
  Seconds approachTime = 0.2s;
};

inline constexpr Seconds tiltTime = 0.5s;

// `meanwhile` runs alongside the turn.
Action tipOver(const Tilt& tilt, Action meanwhile = sequence());
Action tipBack(const Tilt& tilt, Action meanwhile = sequence());

}  // namespace cookplay
