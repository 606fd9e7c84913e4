// The scrolling list of six toppings, from which they are dragged onto the noodles. The list scrolls under the same
// finger, so a topping is taken by a move over it and not by a press. It must not outlive its step or the plate.
#pragma once

#include <vector>

#include "activities/noodles/NoodlePlate.h"
#include "engine/ScrollView.h"

namespace cookplay::noodles {

class ToppingList {
 public:
  // `onPlaced` is given the kind, from 1 to 6, of each topping that lands on the noodles.
  ToppingList(Step& step, NoodlePlate& plate, std::function<void(int kind)> onPlaced);

  void touchMoved(Point touch);
  void touchEnded();
  void leave();

 private:
  void addButtons();
  void takeTouchedTopping();

  Step& step;
  NoodlePlate& plate;
  std::function<void(int kind)> onPlaced;
  Sprite* toppingPanel;
  Sprite* heldTopping;
  ScrollView* toppingScroll = nullptr;
  std::vector<Sprite*> toppingButtons;  // From the bottom of the list up.
  std::optional<int> selectedIndex;     // The kind that is in hand.
};

}  // namespace cookplay::noodles
