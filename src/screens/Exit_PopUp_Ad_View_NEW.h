// Asks whether to leave a dish, and offers the others. Its scene is pushed over the activity, which keeps its step
// unless the player leaves.
#pragma once

#include <string_view>

#include "engine/Layer.h"

namespace cookplay {

class Button;
class LevelStrip;

class Exit_PopUp_Ad_View_NEW final : public Layer {
 public:
  Exit_PopUp_Ad_View_NEW();

  // A touch that none of the buttons takes, the veil among them, drags the whole strip about.
  TouchClaim touchBegan(Point /*world*/) override { return TouchClaim::Claim; }
  void touchMoved(Point world) override;

 private:
  void addQuestion();
  Button* addButton(std::string_view picture, Point place, double heightScale);

  static void Yes_touchEvent();
  static void No_touchEvent();
  static void More_touchEvent();
  static void YouTubeButton_OnButtonClick();
  static void OnButtonClick(int level);

  Layer* gameLayer;  // Holds everything but the icon ad's slot.
  LevelStrip* levelStrip;
};

}  // namespace cookplay
