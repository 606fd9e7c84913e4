/*
 * Keeps each node's children sorted by drawing order, and works out where nodes lie by multiplying
 * transforms up the chain of parents. Adding, restacking and removing edit that sorted list, while
 * visiting and drawing walk it and place the node itself between its negative and its other
 * children. Actions and schedules share one list of runs, which this code fills and marks as ended
 * but does not move along.
 */
#include "engine/Node.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/DrawList.h"
#include "engine/Tweens.h"

namespace cookplay {
namespace {

// Ids rise, so they also tell which of two runs was started first.
RunId nextRunId() {
  // Counting up before use makes 1 the first id, so no run is ever named None.
  static std::uint64_t last = 0;
  return RunId{++last};
}

}  // namespace

Node::Node() = default;

Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
  child->parentNode = this;
  // The count does not fall when a child is removed, so a newcomer draws above its siblings of
  // equal z.
  child->arrival = ++childrenAdded;
  child->zOrder = placement.z;
  child->place = placement.at;
  child->turn = placement.rotation;
  child->visible = placement.visible;
  child->factors = placement.scale.value_or(child->factors);
  child->anchor = placement.anchor.value_or(child->anchor);
  child->setOpacity(placement.opacity.value_or(child->opacity()));
  children.push_back(std::move(child));
  sortChildren();
}

void Node::removeFromParent() {
  // A node below a removed one is marked too, so removing it later does nothing.
  if (!parentNode || removed) return;
  visit([](Node& node) {
    node.removed = true;
    node.stopAllActions();
    node.unscheduleAll();
  });
  auto& siblings = parentNode->children;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // The node moves to the waiting list before its emptied slot is erased. Erasing first would
  // destroy the node inside its own method.
  parentNode->removedChildren.push_back(std::move(*self));
  siblings.erase(self);
}

void Node::setZ(int z) {
  zOrder = z;
  if (parentNode) parentNode->sortChildren();
}

void Node::sortChildren() {
  std::ranges::sort(children, {}, [](const auto& child) { return std::tuple(child->zOrder, child->arrival); });
}

void Node::visit(const std::function<void(Node&)>& visitor) {
  auto child = children.begin();
  // The iterator is kept across the visitor's call, so adding or removing a child there would make
  // it invalid.
  for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->visit(visitor);
  visitor(*this);
  for (; child != children.end(); ++child) (*child)->visit(visitor);
}

bool Node::isShown() const { return visible && (!parentNode || parentNode->isShown()); }

void Node::setOpacity(int opacity) { paint = paint.withAlpha(std::clamp(opacity, transparent, opaque)); }

Transform Node::toParent() const {
  // For a layer of 800 by 600 anchored at its centre, the pivot is (400, 300). Placed by its
  // corner at (0, 0), it puts that pivot at (400, 300) in the parent.
  const Point pivot{anchor.x * extent.width, anchor.y * extent.height};
  return Transform::placing(pivot, isPlacedByCorner() ? place + pivot : place, factors, turn);
}

Transform Node::toWorld() const { return parentNode ? parentNode->toWorld() * toParent() : toParent(); }

Point Node::fromWorld(Point world) const {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const auto toNode = toWorld().inverse();
  return toNode ? toNode->apply(world) : Point{infinity, infinity};
}

bool Node::isExposedAt(Point world) const {
  if (!parentNode) return true;
  // This tests the upright box around the clipping node, as drawTree does, so a turned one lets
  // touches through exactly where it lets drawing through.
  if (parentNode->clipsChildren() && !parentNode->worldBox().contains(world)) return false;
  return parentNode->isExposedAt(world);
}

RunId Node::start(Action action, RunKind kind) {
  // Each run is allocated on its own, so a pointer to it stays good when a closure starts another
  // and the list grows.
  runs.push_back(std::make_unique<Run>(Run{{*this}, std::move(action), nextRunId(), kind}));
  return runs.back()->id;
}

RunId Node::scheduleOnce(Seconds delay, Closure closure) {
  return start(sequence(wait(delay), std::move(closure)), RunKind::Schedule);
}

RunId Node::schedule(Seconds interval, Closure closure) {
  return start(forever(wait(interval), std::move(closure)), RunKind::Schedule);
}

int Node::runningActions() const {
  return static_cast<int>(
      std::ranges::count_if(runs, [](const auto& run) { return run->kind == RunKind::Action && !run->ended; }));
}

bool Node::isRunning(RunId id) const {
  return std::ranges::any_of(runs, [id](const auto& run) { return run->id == id && !run->ended; });
}

void Node::stop(RunId id) {
  for (const auto& run : runs) run->ended |= run->id == id;
}

void Node::stopAll(RunKind kind) {
  for (const auto& run : runs) run->ended |= run->kind == kind;
}

void Node::drawTree(DrawList& list, const Transform& parentToWorld, const std::optional<Rect>& clip) const {
  if (!visible) return;
  const Transform transform = parentToWorld * toParent();
  std::optional<Rect> innerClip = clip;
  if (clipsChildren()) {
    const Rect window = transform.enclose({{}, extent});
    innerClip = clip ? clip->overlap(window) : window;
    list.items.emplace_back(Clip{innerClip});
  }
  auto child = children.begin();
  for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->drawTree(list, transform, innerClip);
  draw(list, transform);
  for (; child != children.end(); ++child) (*child)->drawTree(list, transform, innerClip);
  // Puts back the clip that held outside, or none, before the siblings draw.
  if (clipsChildren()) list.items.emplace_back(Clip{clip});
}

}  // namespace cookplay
