/*
 * Does the geometry that needs more than a line: overlaps, and building, bounding and inverting
 * affine transforms, each held as two axis vectors and an origin.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace cookplay {

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Rect Rect::overlap(const Rect& other) const {
  const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
  // Without the max, rectangles that miss each other would get a negative size: spans 0 to 10 and
  // 15 to 20 give 15 with width 0.
  return between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

Transform Transform::placing(Point pivot, Point position, Scale scale, Rotation rotation) {
  Transform result{{scale.x, 0}, {0, scale.y}, {}};
  if (rotation != Rotation{0}) {
    result.xAxis = Point{std::cos(radians(rotation.y)), -std::sin(radians(rotation.y))} * scale.x;
    result.yAxis = Point{std::sin(radians(rotation.x)), std::cos(radians(rotation.x))} * scale.y;
  }
  // Must come last: apply needs the finished axes and an origin still at zero.
  result.origin = position - result.apply(pivot);
  return result;
}

Rect Transform::enclose(const Rect& rect) const {
  const Point across = xAxis * rect.size.width;
  const Point up = yAxis * rect.size.height;
  // Opposite corners mirror each other about the centre, so the absolute extents of both edges add
  // up.
  return Rect::around(apply(rect.centre()), {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

std::optional<Transform> Transform::inverse() const {
  const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return std::nullopt;
  Transform result{Point{yAxis.y, -xAxis.y} * (1 / determinant), Point{-yAxis.x, xAxis.x} * (1 / determinant), {}};
  result.origin = -result.apply(origin);
  return result;
}

}  // namespace cookplay
