// A node that shows a picture. It is anchored at its centre, and is as large as the picture it shows now: a missing or
// damaged picture has no size, unless the sprite is given one for that case.
#pragma once

#include <string_view>

#include "engine/Node.h"
#include "engine/Picture.h"

namespace cookplay {

class Sprite : public Node {
 public:
  explicit Sprite(std::string_view pictureName, Size sizeIfLost = {});

  const std::string& pictureName() const { return picture->name; }
  void setPicture(std::string_view name);
  void setPicture(SharedPicture newPicture);

  // Mirrors the picture from left to right, but not the children.
  void setFlipped(bool isFlipped) { flipped = isFlipped; }

 protected:
  void draw(DrawList& list, const Transform& toWorld) const override;

  // Draws a part of the picture in its place. The part is in fractions of the picture, from its lower left.
  void drawPart(DrawList& list, const Transform& toWorld, const Rect& part) const;

 private:
  SharedPicture picture;
  Size sizeIfLost;
  bool flipped = false;
};

}  // namespace cookplay
