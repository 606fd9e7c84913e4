// Points, sizes, rectangles and affine transforms. Everything is in design units with y up, unless a name says pixels.
#pragma once

#include <numbers>
#include <optional>

namespace cookplay {

constexpr double radians(double inDegrees) { return inDegrees * std::numbers::pi / 180; }
constexpr double degrees(double inRadians) { return inRadians * 180 / std::numbers::pi; }

// A position, or the offset between two positions.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Point, Point) = default;
};

double distance(Point a, Point b);

struct Size {
  double width = 0;
  double height = 0;

  constexpr Point centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

// A factor for each axis. A single number scales both alike.
struct Scale {
  double x;
  double y;

  constexpr Scale(double both) : x(both), y(both) {}
  constexpr Scale(double horizontal, double vertical) : x(horizontal), y(vertical) {}
  friend constexpr bool operator==(Scale, Scale) = default;
};

// Clockwise degrees, never wrapped. A single number turns a node; two different ones shear it: `x` leans its upright
// edges and `y` its level ones.
struct Rotation {
  double x;
  double y;

  constexpr Rotation(double both) : x(both), y(both) {}
  constexpr Rotation(double angleX, double angleY) : x(angleX), y(angleY) {}
  friend constexpr bool operator==(Rotation, Rotation) = default;
};

// An upright rectangle, given by its lower-left corner. Its edges belong to it.
struct Rect {
  Point origin = {};
  Size size = {};

  static constexpr Rect around(Point centre, Size size) { return {centre - size.centre(), size}; }
  static constexpr Rect between(Point lowerLeft, Point upperRight) {
    return {lowerLeft, {upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}};
  }

  constexpr double left() const { return origin.x; }
  constexpr double right() const { return origin.x + size.width; }
  constexpr double bottom() const { return origin.y; }
  constexpr double top() const { return origin.y + size.height; }
  constexpr Point centre() const { return origin + size.centre(); }
  constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

  // An empty rectangle contains nothing, so that a button at scale 0 cannot be pressed.
  constexpr bool contains(Point point) const { return !isEmpty() && intersects({point, {}}); }

  // An empty rectangle still meets one that holds its position, so that a target at scale 0 can be hit.
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
  }

  // The part that both cover; empty if there is none.
  Rect overlap(const Rect& other) const;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps one space into another: where the two unit vectors and the origin end up.
struct Transform {
  Point xAxis = {1, 0};
  Point yAxis = {0, 1};
  Point origin = {};

  // Scales and turns about `pivot`, and puts the pivot at `position`.
  static Transform placing(Point pivot, Point position, Scale scale, Rotation rotation);

  constexpr Point apply(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }

  // The smallest upright rectangle around the mapped one.
  Rect enclose(const Rect& rect) const;

  // Nothing for a transform that flattens its space, as a scale of 0 does.
  std::optional<Transform> inverse() const;

  // First `inner`, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const Transform turn{outer.xAxis, outer.yAxis, {}};
    return {turn.apply(inner.xAxis), turn.apply(inner.yAxis), outer.apply(inner.origin)};
  }
};

}  // namespace cookplay
