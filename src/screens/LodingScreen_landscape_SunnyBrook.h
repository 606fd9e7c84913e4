// The first screen of every run. Its bar fills while the advertising SDK gets ready, slowly until there is an ad to
// show, and then it goes where the host's launch route says. Any key ends the game.
#pragma once

#include "engine/Layer.h"

namespace cookplay {

class Label;
class ProgressBar;
class Sprite;

class LodingScreen_landscape_SunnyBrook final : public Layer {
 public:
  LodingScreen_landscape_SunnyBrook();

  TouchClaim touchBegan(Point world) override;
  void keyReleased(Key key) override;

 private:
  void addTitle();
  void addProgress();
  void progressbar_fill_start();
  void progress_done();
  void AdLoad();
  void finishLoading();
  void followLaunchRoute();

  Sprite* launchBackground;
  ProgressBar* progressFill;
  Label* percentLabel;
  Label* percentSign;
  Sprite* loadingAnim;
  // These two are kept off screen.
  Sprite* launchPlayButton;
  Sprite* launchMoreButton;

  int progressCount = 0;  // Percent.
};

}  // namespace cookplay
