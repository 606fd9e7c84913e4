// One step of a dish, and the verbs that all steps are written in.
//
// A step builds its props as children of the view, in drawing order, and keeps non-owning pointers to them. It lives
// as long as the view, so its closures may capture `this`. Points are in the view's space, in design units.
#pragma once

#include <string_view>

#include "activities/frame/ActivityView.h"
#include "activities/frame/Gesture.h"
#include "activities/frame/HintHand.h"
#include "activities/frame/Motions.h"
#include "engine/Emitter.h"
#include "engine/Sprite.h"
#include "state/Layout.h"
#include "state/Sounds.h"

namespace cookplay {

class Step {
 public:
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
  virtual ~Step() = default;

  // --- Touches. Unless a step has more to do with them, they go to the gestures on offer.

  // Only while the gate is open.
  virtual void touchBegan(Point touch) { gestures.touchBegan(touch); }
  // These two come whether the gate is open or not. A move is raised to the dish's lowest y for dragging.
  virtual void touchMoved(Point touch) { gestures.touchMoved(touch); }
  virtual void touchEnded(Point /*touch*/) { gestures.touchEnded(); }

  // From now on these gestures, and only these, can be picked.
  template <class... Gestures>
  void offer(Gestures&... these) {
    gestures.offer({&these...});
  }
  template <class Range>
  void offerAll(Range& these) {
    std::vector<Gesture*> list;
    list.reserve(std::size(these));
    for (Gesture& gesture : these) list.push_back(&gesture);
    gestures.offer(std::move(list));
  }

  // The touch in the window, not raised.
  Point worldTouch() const { return activity.worldTouch; }
  // Whether the touch lies in a node's box, however deep in the view the node is.
  bool isTouched(const Node& node) const { return node.isUnder(worldTouch()); }

  // --- The input gate. While it is closed, no touch begins.

  void holdInput(Seconds time);
  // Runs a timeline, and keeps the gate closed for as long as it lasts.
  template <class... Actions>
  void holdInputDuring(Actions&&... actions) {
    background().run(std::forward<Actions>(actions)...);
  }
  bool isGateClosed() const { return activity.isGateClosed(); }

  // --- Props. They stand at the layout's scale unless the placement says otherwise.

  Sprite* addProp(std::string_view picture, Placement placement);
  // A prop that the step presses by its box. If its picture is lost it keeps a button's size, and can still be pressed.
  Sprite* addButton(std::string_view picture, Placement placement);
  // Stopped.
  Emitter* addEmitter(std::string_view plist, Placement placement);

  // --- Hit tests: the small boxes that stand for the finger, and for a tool's working end.

  Rect touchProbe(Point centre) const;
  Rect toolProbe(Point centre) const;

  // --- Hints and praise.

  void hint(Seconds delay, Point start, Point target) { handHint().HandIndication_Action(delay, start, target); }
  void hintTap(Seconds delay, Point place) { hint(delay, place, place); }
  void stopHint() { handHint().HandIndication_StopAction(); }

  void praise();
  // The success burst: praise, stars and a chime.
  void ToolComplete_Par(Point place);
  // The same at the end of a pour or a stir, whose sound it cuts first.
  void celebrate(Point place);

  // --- The end. Nothing is on offer after any of these.

  // Lights the next-step button.
  void finishStep();
  // The same after a pause, with the gate closed.
  void finishStepAfter(Seconds pause);
  // Brings in the next-level button.
  void finishDish();
  // Builds this step anew, for food that has burnt.
  void restartStep(Seconds fade = 0s);

  // --- The frame's own nodes.

  ActivityView& view() const { return activity; }
  const Dish& dish() const { return activity.dish; }
  Sprite& background() const { return *activity.background; }
  HintHand& handHint() const { return *activity.handHint; }
  SettingPanel& settingPanel() const { return *activity.settingPanel; }

 protected:
  explicit Step(ActivityView& view) : activity(view) {}

 private:
  ActivityView& activity;
  GestureSet gestures;
};

// Where the hand stands to point at a prop, also at one that is yet to slide in.
Point hintPointOf(const Node& prop);

// Hit rectangles hang by their lower-left corner: on a point, or on the middle of a node's box.
constexpr Rect spotAt(Point corner, double side) { return {corner, {side, side}}; }
inline Rect spotOn(const Node& node, double side) { return spotAt(node.box().centre(), side); }
inline Rect spotOn(const Node& node, Size size) { return {node.box().centre(), size}; }

// A child of a prop, in the middle of its picture.
Sprite* addCentred(Node& prop, std::string_view picture, Placement placement = {});

}  // namespace cookplay
