// Window-sized nodes that group others. A layer is placed by its lower-left corner, and scales and turns about its
// anchor: its centre, until that is changed.
#pragma once

#include "engine/Node.h"

namespace cookplay {

class Layer : public Node {
 public:
  Layer();

 protected:
  bool isPlacedByCorner() const override { return true; }
};

// A layer filled with one colour.
class ColorLayer final : public Layer {
 public:
  explicit ColorLayer(Color fill);

 private:
  void draw(DrawList& list, const Transform& toWorld) const override;
};

}  // namespace cookplay
