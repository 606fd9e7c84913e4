/*
 * Lets one of three things move the content: a finger's grip, a timed scroll, or the glide that
 * `update` computes from `velocity`. `touchBegan` halts the other two and stores the grip,
 * `touchMoved` places the content from it, and `update` meanwhile measures the speed that
 * `touchEnded` leaves to the glide. The glide also springs back content that lies past an end.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Tweens.h"

namespace cookplay {
namespace {

constexpr double tapSlop = 20;        // A small child's tap wobbles.
constexpr double overpullGive = 0.4;  // The share of a pull past an end that the content follows.
constexpr double fastestGlide = 3000;
constexpr double slowestGlide = 10;
constexpr double settledDistance = 0.25;

// In each of these times, what it names falls to 1/e.
constexpr Seconds velocityMemory = 0.05s;
constexpr Seconds glideDecay = 0.3s;
constexpr Seconds overshootDecay = 0.03s;
constexpr Seconds springDecay = 0.09s;

double leftAfter(Seconds time, Seconds decay) { return std::exp(-time / decay); }

}  // namespace

ScrollView::ScrollView(Direction direction, Size viewSize, Size contentSize)
    : direction(direction), contentNode(add<Node>({})) {
  setSize(viewSize);
  contentNode->setSize(contentSize);
}

void ScrollView::setContentOffset(Point offset) {
  halt();
  contentNode->setPosition(offset);
}

// Capped at 0, so content smaller than the window has both its ends at 0. `withinEnds` relies on
// this, as std::clamp needs its low bound not above its high one.
Point ScrollView::farOffset() const {
  if (direction == Direction::Horizontal) return {std::min(0.0, size().width - contentNode->size().width), 0};
  return {0, std::min(0.0, size().height - contentNode->size().height)};
}

void ScrollView::scrollTo(Seconds duration, Point offset) {
  if (grip) return;
  halt();
  timedScroll = contentNode->run(moveTo(duration, offset));
}

void ScrollView::setTouchEnabled(bool enabled) {
  touchEnabled = enabled;
  if (enabled || !grip) return;
  grip.reset();
  halt();
}

TouchClaim ScrollView::touchBegan(Point world) {
  dragged = false;
  const Point finger = fromWorld(world);
  if (!touchEnabled || !isShown() || !Rect{{}, size()}.contains(finger)) return TouchClaim::Ignore;
  halt();
  // Undoes the resistance of `touchMoved`, so that catching the content in mid-bounce does not
  // make it jump: 20 past the end gives a start of 50 past it, and a pull of 0 then yields 0.4 *
  // 50 = 20 again.
  const double end = withinEnds(offset());
  grip = Grip{along(finger), end + (offset() - end) / overpullGive, offset()};
  return claim;
}

void ScrollView::touchMoved(Point world) {
  if (!grip) return;
  const double pull = along(fromWorld(world)) - grip->fingerAtStart;
  if (!std::isfinite(pull)) return;
  dragged |= std::abs(pull) > tapSlop;
  const double wanted = grip->offsetAtStart + pull;
  setOffset(std::lerp(withinEnds(wanted), wanted, bounces ? overpullGive : 0));
}

void ScrollView::touchEnded(Point /*world*/) {
  if (!grip) return;
  grip.reset();
  velocity = dragged ? std::clamp(velocity, -fastestGlide, fastestGlide) : 0;
}

void ScrollView::update(Seconds time) {
  if (time <= 0s) return;
  if (grip) {
    const double lately = (offset() - grip->offsetLastFrame) / time.count();
    // An average weighted by time, not by frames. A finger that rests before it lets go lets the
    // speed die away.
    velocity = std::lerp(lately, velocity, leftAfter(time, velocityMemory));
    grip->offsetLastFrame = offset();
  } else if (!contentNode->isRunning(timedScroll)) {
    glide(time);
  }
}

void ScrollView::glide(Seconds time) {
  const Seconds decay = offset() == withinEnds(offset()) ? glideDecay : overshootDecay;
  const double slowed = velocity * leftAfter(time, decay);
  // The exact distance under an exponential slowdown, whatever the frame length: 1000 units a
  // second with a decay of 0.3 s carry the content nearly 300 units.
  const double reached = offset() + (velocity - slowed) * decay.count();
  velocity = std::abs(slowed) < slowestGlide ? 0 : slowed;

  const double end = withinEnds(reached);
  const double overshoot = bounces ? (reached - end) * leftAfter(time, springDecay) : 0;
  // The spring only nears its end, so the last quarter unit is skipped, though not while a
  // bouncing view still has speed.
  setOffset(std::abs(overshoot) < settledDistance && (velocity == 0 || !bounces) ? end : end + overshoot);
}

void ScrollView::setOffset(double offset) {
  const Point old = contentOffset();
  contentNode->setPosition(direction == Direction::Horizontal ? Point{offset, old.y} : Point{old.x, offset});
}

double ScrollView::withinEnds(double offset) const { return std::clamp(offset, along(farOffset()), 0.0); }

void ScrollView::halt() {
  velocity = 0;
  contentNode->stop(timedScroll);
}

}  // namespace cookplay
