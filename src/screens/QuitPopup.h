// The main menu's question whether to quit, over a darkened screen. It takes no touches itself: the menu, which gates
// them, hands them on.
#pragma once

#include "engine/Layer.h"

namespace cookplay {

class Sprite;

class QuitPopup final : public Layer {
 public:
  QuitPopup();

  // Until the player has chosen to stay. The popup then shrinks away, but remains a child of the menu.
  bool isOpen() const { return quitPopupOpen; }

  // Presses the button under the touch. False if there is none.
  bool press(Point world);

 private:
  void close();

  Node* dimLayer;
  Layer* popupLayer;
  Sprite* quitButton;
  Sprite* stayButton;
  bool quitPopupOpen = true;
};

}  // namespace cookplay
