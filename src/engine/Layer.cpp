/*
 * Sizes a layer to the window once, when it is built; a colour layer fills its area with one plain
 * quad.
 */
#include "engine/Layer.h"

#include "engine/DrawList.h"
#include "engine/Engine.h"

namespace cookplay {

Layer::Layer() {
  setSize(engine().windowSize());
  setAnchor({0.5, 0.5});
}

ColorLayer::ColorLayer(Color fill) {
  setTint(fill);
  setOpacity(fill.alpha);
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld) const {
  list.items.emplace_back(Quad{.corners = cornersOf({{}, size()}, toWorld), .color = color()});
}

}  // namespace cookplay
