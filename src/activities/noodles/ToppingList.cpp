/*
 * Lets one finger both scroll a list and drag a topping out of it. A move over a button fills the
 * empty hand, later moves carry a single shared picture, and lifting the finger places a topping
 * if that picture meets the plate. Either way the hand is then cleared. selectedIndex links these
 * calls: while it is empty, nothing is carried or placed.
 */
#include "activities/noodles/ToppingList.h"

#include "engine/Button.h"

namespace cookplay::noodles {
namespace {

constexpr int toppingKinds = 6;
constexpr double listHeight = 840;
constexpr double leftOfList = 800;  // A topping that is carried past this x no longer scrolls the list.

}  // namespace

ToppingList::ToppingList(Step& step, NoodlePlate& plate, std::function<void(int kind)> onPlaced)
    : step(step),
      plate(plate),
      onPlaced(std::move(onPlaced)),
      toppingPanel(step.addProp("noddle_topping_Panel.png", {.at = offRight(design(917, 457))})),
      heldTopping(step.addProp("noddles_toppinguse_1.png", {.at = ParkedPosition, .z = 20})) {
  addButtons();
  toppingPanel->run(wait(1s), sound("Panel Entry.mp3"), glideIn(0.6s));
}

void ToppingList::addButtons() {
  const Size panel = toppingPanel->size();
  const Size toppingViewSize{panel.width, panel.height - 17};
  const Size list{panel.width - 20, listHeight};
  toppingScroll =
      toppingPanel->add<ScrollView>({.at = {10, 10}, .z = 4}, ScrollView::Direction::Vertical, toppingViewSize, list);
  // The scroll view lets touches through, so the same moves can also drag a topping.
  toppingScroll->setSwallowsTouches(false);
  toppingScroll->setContentOffset(toppingScroll->farOffset());
  for (int kind = 1; kind <= toppingKinds; ++kind) {
    // Kind 1 stands at y 85 and kind 6 at 85 + 140 * 5 = 785, within the list's height of 840.
    const Placement placement{.at = {list.width / 2, 85 + 140.0 * (kind - 1)}, .scale = layoutScale()};
    toppingButtons.push_back(
        toppingScroll->content()->add<ButtonSprite>(placement, numbered("noddle_topping_panel_%d.png", kind)));
  }
}

void ToppingList::touchMoved(Point touch) {
  // Only an empty hand takes a topping, so passing over other buttons does not swap it.
  if (!selectedIndex) takeTouchedTopping();
  if (!selectedIndex) return;
  heldTopping->setPosition(touch + design(0, 60));
  if (touch.x < leftOfList) toppingScroll->setTouchEnabled(false);
}

void ToppingList::takeTouchedTopping() {
  for (int kind = 1; kind <= toppingKinds; ++kind) {
    if (!step.isTouched(*toppingButtons[kind - 1])) continue;
    play(sfx::pick);
    heldTopping->setPicture(numbered("noddles_toppinguse_%d.png", kind));
    selectedIndex = kind;
    return;
  }
}

// A topping lands where it is seen. After a flick the finger lifts far away, where it might never be eaten.
void ToppingList::touchEnded() {
  if (!selectedIndex) return;
  // The picture is tested and not the finger, which is 60 design units below it.
  if (heldTopping->box().intersects(plate.dropRect())) {
    plate.addTopping(*selectedIndex, heldTopping->position());
    play(sfx::put);
    step.ToolComplete_Par(heldTopping->position());
    onPlaced(*selectedIndex);
  }
  heldTopping->setPosition(ParkedPosition);
  // Undoes the lock that touchMoved() sets once a topping has left the list. The kind is cleared
  // last, as the steps above still read it.
  toppingScroll->setTouchEnabled(true);
  selectedIndex.reset();
}

void ToppingList::leave() { toppingPanel->run(wait(0.2s), sound("Panel Exit.mp3"), glideOut(0.7s)); }

}  // namespace cookplay::noodles
