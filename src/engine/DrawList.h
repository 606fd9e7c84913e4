// One frame, as the engine hands it to a renderer: things to draw from back to front, in window design units with y up.
// The list points into the nodes that filled it, and is good until the next frame runs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Picture.h"

namespace cookplay {

enum class Blend { Normal, Additive };

struct Quad {
  const Picture* picture = nullptr;   // Null for a plain patch of colour.
  std::array<Point, 4> corners = {};  // Lower left, lower right, upper right, upper left.
  Rect part = {{0, 0}, {1, 1}};       // What is shown of the picture, in fractions of it from its lower left.
  Color color = white;                // Multiplies the picture.
  Blend blend = Blend::Normal;
};

struct TextStyle {
  std::string font = {};  // An asset name.
  double size = 0;        // In design units, as are the outline's width and the shadow's offset.
  Color color = white;
  bool bold = false;
  bool italic = false;
  double outlineWidth = 0;
  Color outlineColor = black;
  std::optional<Color> shadowColor = {};
  Point shadowOffset = {};

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One line of text, centred on the origin of its transform.
struct Text {
  const std::string* text = nullptr;
  const TextStyle* style = nullptr;
  Transform transform = {};
  int opacity = opaque;
};

// From here on only this area is drawn to; without an area, the whole window again.
struct Clip {
  std::optional<Rect> area;
};

struct DrawList {
  Size designSize;  // Stretched over the whole window, which is black where nothing is drawn.
  std::vector<std::variant<Quad, Text, Clip>> items;
};

constexpr std::array<Point, 4> cornersOf(const Rect& rect, const Transform& transform = {}) {
  return {transform.apply({rect.left(), rect.bottom()}),
          transform.apply({rect.right(), rect.bottom()}),
          transform.apply({rect.right(), rect.top()}),
          transform.apply({rect.left(), rect.top()})};
}

}  // namespace cookplay
