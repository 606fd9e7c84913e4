/*
 * Keeps a stack of scenes and changes it in two steps: a request fills the one pending slot,
 * replacing any request still there, and applyChange carries it out. That step can destroy scenes,
 * so it must not run while one of them is being advanced.
 */
#include "engine/SceneStack.h"

#include <cmath>
#include <utility>

#include "engine/DrawList.h"
#include "engine/Scene.h"

namespace cookplay {

SceneStack::SceneStack() = default;

SceneStack::~SceneStack() = default;

void SceneStack::replace(std::unique_ptr<Scene> scene) { pending = {ChangeKind::Replace, std::move(scene)}; }

void SceneStack::fadeTo(Seconds duration, std::unique_ptr<Scene> scene) {
  pending = {ChangeKind::Replace, std::move(scene), duration};
}

void SceneStack::replaceAll(std::unique_ptr<Scene> scene) { pending = {ChangeKind::ReplaceAll, std::move(scene)}; }

void SceneStack::push(std::unique_ptr<Scene> scene) { pending = {ChangeKind::Push, std::move(scene)}; }

void SceneStack::pop() { pending = {ChangeKind::Pop, nullptr}; }

void SceneStack::applyChange() {
  if (!isChangePending()) return;
  Change change = std::exchange(pending, {});
  // A new change cuts short a fade in progress and destroys its outgoing scene.
  fade.reset();
  if (change.kind == ChangeKind::ReplaceAll) {
    scenes.clear();
  } else if (change.kind != ChangeKind::Push && !scenes.empty()) {
    // The old scene moves into the fade, where it is drawn but no longer advanced. On an empty
    // stack there is nothing to fade from.
    if (change.fadeDuration > 0s) fade = Fade{std::move(scenes.back()), change.fadeDuration};
    scenes.pop_back();
  }
  if (change.scene) scenes.push_back(std::move(change.scene));
}

void SceneStack::advance(Seconds time) {
  if (running()) running()->advance(time);
  if (!fade) return;
  fade->elapsed += time;
  if (fade->elapsed + timeTolerance >= fade->duration) fade.reset();
}

void SceneStack::draw(DrawList& list) const {
  if (!fade) {
    if (running()) running()->drawTree(list);
    return;
  }
  const double progress = fade->elapsed / fade->duration;
  // Darkness is 0.5 at a quarter of the way, 1 at half and 0.5 at three quarters, so the scenes
  // swap under full black.
  const double darkness = 1 - std::abs(2 * progress - 1);
  (progress < 0.5 ? fade->outgoing.get() : running())->drawTree(list);
  list.items.emplace_back(
      Quad{.corners = cornersOf({{}, list.designSize}), .color = black.withAlpha(static_cast<int>(darkness * opaque))});
}

}  // namespace cookplay
