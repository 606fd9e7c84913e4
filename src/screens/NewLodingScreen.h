// The pause between two dishes. When its bar is full it opens the dish of `WhichLevel`, unless the player has picked
// one from the strip by then.
#pragma once

#include "engine/Layer.h"

namespace cookplay {

class Label;
class ProgressBar;
class Sprite;

class NewLodingScreen final : public Layer {
 public:
  NewLodingScreen();

  TouchClaim touchBegan(Point world) override;

 private:
  void addScenery();
  void addButtons();
  void addProgress();

  void progressbar_fill_start();
  void progress_done();
  static void Open_Level();
  void OnButtonClick(int level);

  Layer* gameLayer;  // Holds everything but the icon ad's slot.
  Sprite* videoButton;
  Sprite* moreGamesButton;
  ProgressBar* progressBar;
  Label* percentLabel;
  RunId filling = RunId::None;
  bool ratePromptShown = false;
};

}  // namespace cookplay
