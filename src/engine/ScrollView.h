// A window on a larger content node, which a finger drags along one axis. Let go, the content glides on and slows down.
//
// The view is as large as its window, is anchored at its lower-left corner and clips what lies outside. It owns the
// content. Offsets are the content's position in the view's own units, so they run from 0 down to minus the overhang.
#pragma once

#include <optional>

#include "engine/Node.h"

namespace cookplay {

class ScrollView : public Node {
 public:
  enum class Direction { Horizontal, Vertical };

  // It starts at offset (0, 0), which shows the content's lower left. It bounces, takes touches and swallows them.
  ScrollView(Direction direction, Size viewSize, Size contentSize);

  // The parent of all that scrolls.
  Node* content() const { return contentNode; }

  Point contentOffset() const { return contentNode->position(); }
  void setContentOffset(Point offset);
  // The offset that shows the far end: the top of a vertical view, the right of a horizontal one.
  Point farOffset() const;
  // At an even pace. A finger that takes hold of the content ends it.
  void scrollTo(Seconds duration, Point offset);

  // With bounce, the content can be pulled past its ends and springs back.
  void setBounceEnabled(bool enabled) { bounces = enabled; }
  void setSwallowsTouches(bool swallows) { claim = swallows ? TouchClaim::Swallow : TouchClaim::Claim; }
  // Switching it off in mid-drag lets go of the content for the rest of that touch.
  void setTouchEnabled(bool enabled);

  // Whether the present touch, or else the last, went too far along the axis to be a tap.
  bool wasDragged() const { return dragged; }

  TouchClaim touchBegan(Point world) override;
  void touchMoved(Point world) override;
  void touchEnded(Point world) override;

 protected:
  void update(Seconds time) override;
  bool clipsChildren() const override { return true; }

 private:
  // Places along the axis, in the view's units.
  struct Grip {
    double fingerAtStart;
    double offsetAtStart;  // Where the content would have been if its ends did not resist.
    double offsetLastFrame;
  };

  double along(Point point) const { return direction == Direction::Horizontal ? point.x : point.y; }
  double offset() const { return along(contentOffset()); }
  void setOffset(double offset);
  double withinEnds(double offset) const;
  void halt();
  void glide(Seconds time);

  Direction direction;
  Node* contentNode;
  TouchClaim claim = TouchClaim::Swallow;
  bool bounces = true;
  bool touchEnabled = true;

  std::optional<Grip> grip;
  bool dragged = false;
  double velocity = 0;  // Units a second.
  RunId timedScroll = RunId::None;
};

}  // namespace cookplay
