// One line of text, centred on the node's position. Only a renderer can measure text, so a label has no size.
#pragma once

#include <string>
#include <utility>

#include "engine/DrawList.h"
#include "engine/Node.h"

namespace cookplay {

class Label final : public Node {
 public:
  Label(std::string text, TextStyle style) : line(std::move(text)), style(std::move(style)) {}

  const std::string& text() const { return line; }
  void setText(std::string text) { line = std::move(text); }

 private:
  void draw(DrawList& list, const Transform& toWorld) const override;

  std::string line;
  TextStyle style;
};

}  // namespace cookplay
