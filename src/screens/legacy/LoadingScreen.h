// The older pause between two dishes: after 3 s it opens the dish of `WhichLevel`. `isLoading` is set meanwhile.
// No screen opens it; `NewLodingScreen` has taken its place.
#pragma once

#include "engine/Layer.h"

namespace cookplay {

class Sprite;

class LoadingScreen final : public Layer {
 public:
  LoadingScreen();

  TouchClaim touchBegan(Point world) override;

  // Takes any vertical squeeze out of the running scene.
  static void ScaleReset();
  static bool isInternetConnected();

 private:
  void addScenery();
  void rateusMethod();
  static void ReplaceScene();

  Sprite* moreGamesButton;
  Sprite* videoButton;
  bool ratePromptShown = false;
};

}  // namespace cookplay
