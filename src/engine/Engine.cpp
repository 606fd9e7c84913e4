#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/DrawList.h"
#include "engine/Scene.h"

namespace cookplay {
namespace {

constexpr Seconds longestFrame = 0.1s;

Engine* current = nullptr;

}  // namespace

Engine& engine() {
  assert(current);
  return *current;
}

Engine::Engine(const Platform& platform, std::uint32_t seed)
    : services(platform),
      settings(platform.storage),
      pictureCache(platform.assets),
      gameRandom(seed),
      looksRandom(~seed) {
  assert(!current);
  current = this;
}

Engine::~Engine() {
  // The scenes go first, while their nodes can still reach the engine.
  sceneStack.replaceAll(nullptr);
  sceneStack.applyChange();
  settings.flushIfChanged();
  current = nullptr;
}

void Engine::stopFrames() {
  touchCancel();
  framesStopped = true;
}

void Engine::touchDown(Point point) {
  if (finger || framesStopped) return;
  finger = point;
  waitingInput.push_back({Input::Kind::Down, point});
}

void Engine::touchMove(Point point) {
  if (!finger) return;
  finger = point;
  if (!waitingInput.empty() && waitingInput.back().kind == Input::Kind::Move) waitingInput.pop_back();
  waitingInput.push_back({Input::Kind::Move, point});
}

void Engine::touchUp(Point point) {
  if (std::exchange(finger, std::nullopt)) waitingInput.push_back({Input::Kind::Up, point});
}

void Engine::touchCancel() {
  if (finger) touchUp(*finger);
}

void Engine::releaseKey(Key key) {
  if (!framesStopped) waitingInput.push_back({.kind = Input::Kind::Key, .key = key});
}

void Engine::runFrame(Seconds time) {
  if (framesStopped) return;
  // A new scene's first frame has been spent building it and decoding its pictures.
  const Seconds limit = std::exchange(sceneIsNew, false) ? interval : longestFrame;
  deliverInput();
  const bool wasFading = sceneStack.isFading();
  sceneStack.advance(std::clamp<Seconds>(time, 0s, limit));
  if (wasFading && !sceneStack.isFading()) pictureCache.releaseUnused();
  if (sceneStack.isChangePending()) changeScene();
  settings.flushIfChanged();
}

// Stirring and cranking count moves, so a frame takes one at most, however fast the device sends them. What follows
// a change of scene is left for the new scene.
void Engine::deliverInput() {
  bool moved = false;
  while (!waitingInput.empty() && !sceneStack.isChangePending()) {
    const Input input = waitingInput.front();
    if (input.kind == Input::Kind::Move && std::exchange(moved, true)) return;
    waitingInput.pop_front();
    deliver(input);
  }
}

void Engine::deliver(const Input& input) {
  Scene* const scene = sceneStack.running();
  const bool listening = scene && inputEnabled && !sceneStack.isFading();
  if (input.kind == Input::Kind::Down) touchWasHeard = listening;
  if (!listening || (input.kind != Input::Kind::Key && !touchWasHeard)) return;
  if (input.kind != Input::Kind::Key) lastDelivered = input.point;
  switch (input.kind) {
    case Input::Kind::Down:
      return scene->beginTouch(input.point);
    case Input::Kind::Move:
      return scene->moveTouch(input.point);
    case Input::Kind::Up:
      return scene->endTouch(input.point);
    case Input::Kind::Key:
      return scene->releaseKey(input.key);
  }
}

void Engine::changeScene() {
  // A scene that is covered would never hear of the finger lifting, and would wake up with a tool stuck in the air.
  if (sceneStack.isPushPending() && sceneStack.running()) sceneStack.running()->endTouch(lastDelivered);
  sceneStack.applyChange();
  pictureCache.releaseUnused();
  sceneIsNew = true;
  if (!sceneStack.running()) quit();
}

void Engine::draw(DrawList& list) const {
  list.designSize = windowSize();
  list.items.clear();
  sceneStack.draw(list);
}

}  // namespace cookplay
