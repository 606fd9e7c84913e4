// The root of one screen's nodes. It lets time pass for them and hands them touches and keys. Nothing happens in a
// scene that nobody advances, which is how a covered scene is frozen.
#pragma once

#include <memory>
#include <vector>

#include "engine/Layer.h"

namespace cookplay {

class Scene final : public Layer {
 public:
  // A scene that holds one new layer of the given class.
  template <class ScreenLayer>
  static std::unique_ptr<Scene> of() {
    auto scene = std::make_unique<Scene>();
    scene->screenLayer = scene->add<ScreenLayer>({});
    return scene;
  }

  // Null in a scene that was not made by `of`.
  Node* layer() const { return screenLayer; }

  void advance(Seconds time);

  void beginTouch(Point world);
  void moveTouch(Point world);
  void endTouch(Point world);
  void releaseKey(Key key);

 private:
  void settleRuns();
  void gatherRuns();
  std::vector<Node*> inDrawingOrder();
  std::vector<Node*> topmostFirst();

  Node* screenLayer = nullptr;
  std::vector<Run*> liveRuns;  // Of all nodes, in the order they were started; good until the next gathering.
};

}  // namespace cookplay
