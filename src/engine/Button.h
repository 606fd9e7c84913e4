// A picture that can be pressed. It swallows the touches that begin on it, unless it is hidden or clipped away there.
//
// In a scroll view it shares its touch with the view, and a drag that scrolls the view is no click. A button whose
// picture is missing or damaged is as large as the smallest round button of the art, so that play can go on past it.
// So is a button sprite, which is only the look of a button: the screen that shows it tests touches against its box.
#pragma once

#include "engine/Sprite.h"

namespace cookplay {

class Button : public Sprite {
 public:
  static constexpr Size sizeIfLost{88, 88};  // In design units.

  explicit Button(std::string_view pictureName) : Sprite(pictureName, sizeIfLost) {}

  // Any of these may be left empty. A press is followed by exactly one of a release and a cancel.
  Closure onPress;
  Closure onMove;
  Closure onRelease;  // A click: the finger lifted on the button.
  Closure onCancel;   // The finger lifted elsewhere, or it scrolled.

  TouchClaim touchBegan(Point world) override;
  void touchMoved(Point world) override;
  void touchEnded(Point world) override;

 private:
  bool isHitAt(Point world) const;
};

class ButtonSprite final : public Sprite {
 public:
  explicit ButtonSprite(std::string_view pictureName) : Sprite(pictureName, Button::sizeIfLost) {}
};

}  // namespace cookplay
