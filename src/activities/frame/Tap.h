// A press on something: a switch, a lid, a door. It acts at once, and then stays busy until the step offers something,
// which may be this tap again.
#pragma once

#include <functional>
#include <string_view>

#include "activities/frame/Step.h"

namespace cookplay {

class Tap final : public Gesture {
 public:
  struct Setup {
    const Node* node = nullptr;                  // Pressed by its box.
    std::function<bool(Point touch)> hits = {};  // In place of a node.
    std::string_view sound = sfx::pick;          // Empty for none.
    Closure onTap = {};
  };

  Tap(Step& step, Setup setup) : Gesture(step), setup(std::move(setup)) {}

 private:
  bool isPickedBy(Point touch) const override { return setup.node ? step.isTouched(*setup.node) : setup.hits(touch); }
  std::string_view pickSound() const override { return setup.sound; }

  void picked(Point) override {
    toolState = ToolState::Busy;
    setup.onTap();
  }

  Setup setup;
};

}  // namespace cookplay
