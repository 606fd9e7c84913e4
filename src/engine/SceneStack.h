// The scenes that are alive: the running one on top, and those that it covers. The stack owns them.
//
// A change is only asked for; it takes effect at the end of the frame, and of several the last holds. So any handler
// or closure may leave its own scene.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Time.h"

namespace cookplay {

class Scene;
struct DrawList;

class SceneStack {
 public:
  SceneStack();
  ~SceneStack();

  // In place of the running scene.
  void replace(std::unique_ptr<Scene> scene);
  // The same, through black. The old scene is frozen, and neither takes input until the fade is over.
  void fadeTo(Seconds duration, std::unique_ptr<Scene> scene);
  // In place of all scenes, the covered ones too.
  void replaceAll(std::unique_ptr<Scene> scene);
  void push(std::unique_ptr<Scene> scene);
  void pop();

  // Null before the first scene.
  Scene* running() const { return scenes.empty() ? nullptr : scenes.back().get(); }
  int count() const { return static_cast<int>(scenes.size()); }
  bool isFading() const { return fade.has_value(); }

  // --- For the engine's frame.

  bool isChangePending() const { return pending.kind != ChangeKind::None; }
  bool isPushPending() const { return pending.kind == ChangeKind::Push; }
  void applyChange();
  void advance(Seconds time);
  void draw(DrawList& list) const;

 private:
  enum class ChangeKind { None, Replace, ReplaceAll, Push, Pop };

  struct Change {
    ChangeKind kind = ChangeKind::None;
    std::unique_ptr<Scene> scene;
    Seconds fadeDuration{};
  };

  struct Fade {
    std::unique_ptr<Scene> outgoing;
    Seconds duration;
    Seconds elapsed{};
  };

  std::vector<std::unique_ptr<Scene>> scenes;
  Change pending;
  std::optional<Fade> fade;
};

}  // namespace cookplay
