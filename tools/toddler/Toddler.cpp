#include "toddler/Toddler.h"

#include <algorithm>
#include <cmath>

namespace cookplay {
namespace {

Rect window() { return {{}, engine().windowSize()}; }

// A finger never leaves the screen.
Point onGlass(Point point) {
  const auto [width, height] = engine().windowSize();
  return {std::clamp(point.x, 0.0, width), std::clamp(point.y, 0.0, height)};
}

}  // namespace

void Toddler::doSomething() {
  struct Habit {
    void (Toddler::*gesture)();
    int percent;
  };
  static constexpr Habit habits[] = {{&Toddler::drag, 34},
                                     {&Toddler::tap, 18},
                                     {&Toddler::scribble, 10},
                                     {&Toddler::dawdle, 10},
                                     {&Toddler::drum, 8},
                                     {&Toddler::stir, 8},
                                     {&Toddler::fumble, 7},
                                     {&Toddler::putAway, 3},
                                     {&Toddler::pressBack, 2}};
  int roll = random.integer(1, 100);
  for (const auto [gesture, percent] : habits) {
    roll -= percent;
    if (roll <= 0) return (this->*gesture)();
  }
}

void Toddler::tap() {
  grab();
  player.lift();
}

void Toddler::drum() {
  const Point spot = aim();
  for (int taps = random.integer(2, 15); taps > 0; --taps) player.tap(spot);
}

void Toddler::drag() {
  grab();
  for (int stops = random.integer(1, 3); stops > 0; --stops) sweepTo(anyTarget());
  letGo();
}

void Toddler::scribble() {
  grab();
  const double reach = random.real(5, 300);
  for (int moves = random.integer(5, 120); moves > 0; --moves) {
    player.move(onGlass(pointIn(Rect::around(player.finger(), {reach, reach}))));
  }
  letGo();
}

void Toddler::stir() {
  grab();
  const Point centre = random.oneIn(2) ? player.finger() : anyTarget();
  player.circle(centre, {random.real(10, 150), random.real(10, 150)}, Seconds{random.real(0.3, 3)});
  letGo();
}

// One event out of turn: a second finger, a move with none down, a lift far from the press.
void Toddler::fumble() {
  if (random.oneIn(2)) return player.press(aim());
  player.move(anyTarget());
  letGo();
}

// Now and then for long enough to let the food burn.
void Toddler::dawdle() { player.wait(Seconds{random.real(0, random.oneIn(30) ? 45 : 1)}); }

void Toddler::pressBack() { player.pressBack(); }

void Toddler::putAway() {
  player.pause();
  if (random.oneIn(2)) drag();
  player.resume();
}

void Toddler::grab() {
  player.lift();
  player.press(aim());
}

void Toddler::letGo() {
  if (!random.oneIn(5)) player.lift();
}

// At any speed, up to all the way in one frame.
void Toddler::sweepTo(Point target) {
  const Point start = player.finger();
  const int moves = random.integer(1, 30);
  for (int done = 1; done <= moves; ++done) player.move(start + (target - start) * (static_cast<double>(done) / moves));
}

// The panel's buttons would otherwise take so many touches that no step got far.
Point Toddler::aim() {
  const Point target = anyTarget();
  return Player::opensOverlay(target) && !random.oneIn(8) ? aim() : target;
}

Point Toddler::anyTarget() {
  const std::vector<Sighting> things = Player::findAll("*");
  if (things.empty() || random.oneIn(8)) return pointIn(window());
  const Rect box = things[random.integer(0, static_cast<int>(things.size()) - 1)].box;
  return random.oneIn(2) ? box.centre() : onGlass(pointIn(box));
}

Point Toddler::pointIn(const Rect& box) {
  return box.origin + Point{random.real(0, box.size.width), random.real(0, box.size.height)};
}

}  // namespace cookplay
