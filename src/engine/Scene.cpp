/*
 * Splits each frame at the moments when some action has a beat, so that what falls due within a
 * frame happens in order of time. The runs go first, then the updates, and removed nodes are
 * destroyed last, because the lists of plain pointers used until then may still name them. Input
 * goes from the topmost node down, and a claim made at the start of a touch decides who hears the
 * rest.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <utility>

namespace cookplay {

void Scene::advance(Seconds time) {
  settleRuns();
  for (Seconds remaining = time; remaining > timeTolerance;) {
    Seconds stretch = remaining;
    // With 0.1 seconds to pass and the nearest beat in 0.03, the stretches are 0.03 and then at
    // most 0.07.
    for (const Run* run : liveRuns) stretch = std::min(stretch, run->action->untilNextBeat());
    for (Run* run : liveRuns) run->action->advance(run->node, stretch);
    remaining -= stretch;
    settleRuns();
  }
  for (Node* node : inDrawingOrder()) {
    if (!node->removed) node->update(time);
  }
  visit([](Node& node) { node.removedChildren.clear(); });
}

// Does all that is due at this moment, including the first beats of whatever the closures start.
void Scene::settleRuns() {
  const auto settle = [](Run* run) {
    // An earlier closure in the same pass may have stopped this run or removed its node.
    if (run->ended || run->node.removed) return;
    if (!std::exchange(run->begun, true)) run->action->begin(run->node);
    if (run->action->settle(*run)) run->ended = true;
  };
  const auto isNew = [](const Run* run) { return !run->begun; };

  gatherRuns();
  std::ranges::for_each(liveRuns, settle);
  // Later passes settle only new runs, so an older one is not settled twice at one moment. They
  // repeat until the closures start nothing more.
  for (gatherRuns(); std::ranges::any_of(liveRuns, isNew); gatherRuns()) {
    for (Run* run : liveRuns) {
      if (isNew(run)) settle(run);
    }
  }
}

void Scene::gatherRuns() {
  liveRuns.clear();
  visit([this](Node& node) {
    if (node.runs.empty()) return;
    std::erase_if(node.runs, [](const auto& run) { return run->ended; });
    for (const auto& run : node.runs) liveRuns.push_back(run.get());
  });
  std::ranges::sort(liveRuns, {}, &Run::id);
}

// A list of its own, because a handler may change the tree.
std::vector<Node*> Scene::inDrawingOrder() {
  std::vector<Node*> nodes;
  visit([&nodes](Node& node) { nodes.push_back(&node); });
  return nodes;
}

std::vector<Node*> Scene::topmostFirst() {
  std::vector<Node*> nodes = inDrawingOrder();
  std::ranges::reverse(nodes);
  return nodes;
}

void Scene::beginTouch(Point world) {
  bool swallowed = false;
  for (Node* node : topmostFirst()) {
    // Nodes beneath a swallowed touch are still gone through, which clears any hold left from an
    // earlier touch.
    const bool reached = !swallowed && !node->removed && node->isExposedAt(world);
    const TouchClaim claim = reached ? node->touchBegan(world) : TouchClaim::Ignore;
    node->holdsTouch = claim != TouchClaim::Ignore;
    swallowed |= claim == TouchClaim::Swallow;
  }
}

void Scene::moveTouch(Point world) {
  for (Node* node : topmostFirst()) {
    if (node->holdsTouch && !node->removed) node->touchMoved(world);
  }
}

void Scene::endTouch(Point world) {
  for (Node* node : topmostFirst()) {
    if (std::exchange(node->holdsTouch, false) && !node->removed) node->touchEnded(world);
  }
}

void Scene::releaseKey(Key key) {
  for (Node* node : topmostFirst()) {
    if (!node->removed) node->keyReleased(key);
  }
}

}  // namespace cookplay
