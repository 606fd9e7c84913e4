// The whisk in the wok. Each move that brings its head to the middle of the food is a stroke, and a stroke starts a
// round of frames unless one is running. A round counts even if the whisk is let go meanwhile. The finger works just
// under the panel's buttons, so they are hidden while the whisk is held.
#pragma once

#include <string>
#include <vector>

#include "activities/common/Wok.h"
#include "activities/frame/Cooldown.h"

namespace cookplay {

class WokStirrer final : public Gesture {
 public:
  struct Stirring {
    std::vector<std::string> frames = {};
    int rounds = 1;
    int framesSkippedLater = 0;  // All rounds but the first begin this far into the frames.
    Seconds rest = 0.01s;        // Between two rounds.
    // At the first pick the wok's ingredients vanish into this picture, or else into the first frame.
    std::string opening = {};
    // For ingredients that mix stroke by stroke instead: the rounds wait until it answers that they are mixed.
    std::function<bool()> blend = {};
    Closure onRound = {};  // As one begins.
  };

  // `kadaiMix` is the stirred food: contents of the wok, transparent at first.
  WokStirrer(Wok& wok, Sprite& kadaiMix);

  Wok::Task stir(Stirring next);

 private:
  bool isPickedBy(Point touch) const override { return stirTool->box().contains(touch); }
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  void showTapHint(Seconds delay);
  void mixIngredients();
  bool followWithinWok(Point touch);
  void stroke();
  void OnStirRoundDone();
  Action flyHome();

  Wok& wok;
  Sprite& kadaiMix;
  Sprite* stirTool;
  Point homePosition;
  Cooldown sizzle;
  Stirring stirring;
  bool isMixed = false;
  int stirRounds = 0;  // Those that have ended, in this stirring.
};

}  // namespace cookplay
