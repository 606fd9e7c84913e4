/*
 * Draws a picture, or a part of it, as one quad, whose corners come from a transform that takes
 * fractions of the picture to the world. Both ways to set a picture end in the one that also sets
 * the node's size.
 */
#include "engine/Sprite.h"

#include "engine/DrawList.h"
#include "engine/Engine.h"

namespace cookplay {

Sprite::Sprite(std::string_view pictureName, Size sizeIfLost) : sizeIfLost(sizeIfLost) {
  setAnchor({0.5, 0.5});
  setPicture(pictureName);
}

void Sprite::setPicture(std::string_view name) { setPicture(engine().pictures().get(name)); }

void Sprite::setPicture(SharedPicture newPicture) {
  picture = std::move(newPicture);
  setSize(picture->path.empty() ? sizeIfLost : picture->size);
}

void Sprite::draw(DrawList& list, const Transform& toWorld) const { drawPart(list, toWorld, {{0, 0}, {1, 1}}); }

void Sprite::drawPart(DrawList& list, const Transform& toWorld, const Rect& part) const {
  const auto [width, height] = size();
  // Flipped, the x axis runs backwards from the right edge: at a width of 100, the fractions 0 and
  // 0.25 land at 100 and 75. The node's own transform is untouched.
  const Transform fractionsToNode{{flipped ? -width : width, 0}, {0, height}, {flipped ? width : 0, 0}};
  const Transform fractionsToWorld = toWorld * fractionsToNode;

  // What cannot be seen is left out, which also puts off decoding it.
  const Rect area = fractionsToWorld.enclose(part);
  if (opacity() == transparent || area.isEmpty() || !area.intersects({{}, list.designSize})) return;

  list.items.emplace_back(
      Quad{.picture = picture.get(), .corners = cornersOf(part, fractionsToWorld), .part = part, .color = color()});
}

}  // namespace cookplay
