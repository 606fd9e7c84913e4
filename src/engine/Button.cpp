/*
 * Turns touches into the button's callbacks, and passes the same touches to the nearest scroll
 * view around it so that a drag can begin on a button.
 */
#include "engine/Button.h"

#include "engine/ScrollView.h"

namespace cookplay {
namespace {

// Takes a copy, because a callback may replace itself.
void notify(Closure callback) {  // NOLINT(performance-unnecessary-value-param)
  if (callback) callback();
}

ScrollView* scrollViewAround(const Node& node) {
  for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
    if (auto* const view = dynamic_cast<ScrollView*>(ancestor)) return view;
  }
  return nullptr;
}

}  // namespace

bool Button::isHitAt(Point world) const {
  // The point is taken into the button's own coordinates, where its box starts at the origin.
  return isShown() && isExposedAt(world) && Rect{{}, size()}.contains(fromWorld(world));
}

TouchClaim Button::touchBegan(Point world) {
  if (!isHitAt(world)) return TouchClaim::Ignore;
  // The view hears of the touch before the callback runs.
  if (ScrollView* const view = scrollViewAround(*this)) view->touchBegan(world);
  notify(onPress);
  return TouchClaim::Swallow;
}

void Button::touchMoved(Point world) {
  if (ScrollView* const view = scrollViewAround(*this)) view->touchMoved(world);
  notify(onMove);
}

void Button::touchEnded(Point world) {
  ScrollView* const view = scrollViewAround(*this);
  if (view) view->touchEnded(world);
  // Asked only after the view has had the end of the touch. A touch that dragged the view is
  // cancelled even if it ends on the button.
  const bool clicked = isHitAt(world) && !(view && view->wasDragged());
  notify(clicked ? onRelease : onCancel);
}

}  // namespace cookplay
