// A thing in a scene: it has a place, children and running actions, and may draw itself and take touches.
//
// A node's own space counts design units from its lower-left corner, y up; its position is in its parent's space.
// A parent owns its children, so every other pointer to a node is non-owning. A removed node lives to the end of the
// frame, but its actions, schedules and touches end at once.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace cookplay {

struct DrawList;

// How a node starts out. Its scale, anchor and opacity stay as its constructor set them, unless they are given.
struct Placement {
  Point at = {};
  int z = 0;
  std::optional<Scale> scale = {};
  Rotation rotation = 0;
  std::optional<Point> anchor = {};
  std::optional<int> opacity = {};
  bool visible = true;
};

// Names one run of an action or one schedule. An id is never used twice, so a stale one is harmless.
enum class RunId : std::uint64_t { None = 0 };

// A claimed touch sends its moves and its end. A swallowed one is also hidden from the nodes beneath.
enum class TouchClaim { Ignore, Claim, Swallow };

enum class Key { Back = 6 };

class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // --- The tree. Children draw by z, ties in the order added; a negative z draws behind the parent.

  template <class T, class... Arguments>
  T* add(const Placement& placement, Arguments&&... arguments) {
    auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T* const added = child.get();
    adopt(std::move(child), placement);
    return added;
  }
  void removeFromParent();
  Node* parent() const { return parentNode; }
  int z() const { return zOrder; }
  void setZ(int z);

  // Visits this node and all below it in drawing order, hidden or not. The visitor must leave the tree as it is.
  void visit(const std::function<void(Node&)>& visitor);

  // --- Place and look. Visibility and transforms reach the children; tint and opacity do not.

  Point position() const { return place; }
  void setPosition(Point position) { place = position; }
  Scale scale() const { return factors; }
  void setScale(Scale scale) { factors = scale; }
  double rotation() const { return turn.x; }
  Rotation angles() const { return turn; }
  void setRotation(Rotation rotation) { turn = rotation; }
  // The point that the node is placed by, scaled about and turned about, in fractions of its size.
  void setAnchor(Point fractions) { anchor = fractions; }
  Size size() const { return extent; }
  void setSize(Size size) { extent = size; }
  bool isVisible() const { return visible; }
  void setVisible(bool isVisible) { visible = isVisible; }
  bool isShown() const;  // Visible, and so are all its ancestors.
  int opacity() const { return paint.alpha; }
  void setOpacity(int opacity);
  Color color() const { return paint; }  // The tint, with the opacity as its alpha.
  void setTint(Color tint) { paint = tint.withAlpha(paint.alpha); }

  // --- Spaces. The world is the window, in design units.

  // In the parent's space, around the scaled and turned node without its children, whether it shows or not.
  Rect box() const { return toParent().enclose({{}, extent}); }
  Rect worldBox() const { return toWorld().enclose({{}, extent}); }
  Transform toParent() const;
  Transform toWorld() const;
  // Infinitely far away for a node at scale 0.
  Point fromWorld(Point world) const;
  // Whether its box holds a point of the world. The node must have a parent.
  bool isUnder(Point world) const { return box().contains(parentNode->fromWorld(world)); }
  // False where an ancestor clips this node away.
  bool isExposedAt(Point world) const;

  // --- Actions. One counts as running from this call, and begins in this frame.

  template <class... Actions>
  RunId run(Actions&&... actions) {
    return start(sequence(std::forward<Actions>(actions)...), RunKind::Action);
  }
  int runningActions() const;
  bool isRunning() const { return runningActions() > 0; }
  void stopAllActions() { stopAll(RunKind::Action); }

  // --- Schedules. They are not counted or stopped with the actions.

  RunId scheduleOnce(Seconds delay, Closure closure);
  RunId schedule(Seconds interval, Closure closure);
  void unscheduleAll() { stopAll(RunKind::Schedule); }

  // For one action or one schedule.
  bool isRunning(RunId id) const;
  void stop(RunId id);

  // --- For a kind of node to fill in. Touches are in world units, and are offered to the topmost node first.

  virtual TouchClaim touchBegan(Point /*world*/) { return TouchClaim::Ignore; }
  virtual void touchMoved(Point /*world*/) {}
  virtual void touchEnded(Point /*world*/) {}
  virtual void keyReleased(Key /*key*/) {}

  // Adds this node and its children to the list, unless it is hidden.
  void drawTree(DrawList& list, const Transform& parentToWorld = {}, const std::optional<Rect>& clip = {}) const;

 protected:
  // Once a frame, after the actions.
  virtual void update(Seconds /*time*/) {}
  virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) const {}
  virtual bool clipsChildren() const { return false; }
  // True for a node whose position is its lower-left corner, whatever its anchor.
  virtual bool isPlacedByCorner() const { return false; }

 private:
  friend class Scene;  // Which moves the runs along and hands out touches.

  enum class RunKind { Action, Schedule };

  struct Run : Performance {
    Action action;
    RunId id;
    RunKind kind;
    bool begun = false;
  };

  void adopt(std::unique_ptr<Node> child, const Placement& placement);
  void sortChildren();
  RunId start(Action action, RunKind kind);
  void stopAll(RunKind kind);

  Node* parentNode = nullptr;
  std::vector<std::unique_ptr<Node>> children;  // In drawing order.
  std::vector<std::unique_ptr<Node>> removedChildren;
  int zOrder = 0;
  int arrival = 0;  // Breaks ties of z.
  int childrenAdded = 0;

  Point place;
  Scale factors = 1;
  Rotation turn = 0;
  Point anchor;
  Size extent;
  Color paint = white;
  bool visible = true;

  std::vector<std::unique_ptr<Run>> runs;  // Ended ones stay until the scene sweeps: they may be in mid-closure.
  bool removed = false;
  bool holdsTouch = false;
};

}  // namespace cookplay
