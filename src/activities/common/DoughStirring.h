// The wooden spoon in the mixing bowl. Each move over the bowl fades the ingredients into dough; after three more
// seconds of stirring, lifting the finger turns the dough into a ball and ends the step. The spoon waits to the right
// of the screen. It must not outlive its step or the bowl.
#pragma once

#include <vector>

#include "activities/common/MixingBowl.h"
#include "activities/frame/Cooldown.h"
#include "activities/frame/DragTool.h"

namespace cookplay {

class DoughStirring final : public Gesture {
 public:
  // When the kneading, and with it the hold, begins: with the very move that makes the dough opaque, or with the
  // move after it.
  enum class Kneading { WithTheLastMixingMove, AfterTheLastMixingMove };

  // The sprites are all contents of the bowl.
  struct Setup {
    std::vector<Sprite*> ingredients = {};
    Sprite* doughLayer = nullptr;  // Transparent at first.
    Sprite* doughBall = nullptr;   // At scale 0 at first.
    Kneading kneading = Kneading::AfterTheLastMixingMove;
  };

  DoughStirring(Step& step, MixingBowl& bowl, Setup setup);

  void bringIn(const HandOver& handOver = {});

 private:
  Point gripHint() const;
  bool isPickedBy(Point touch) const override;
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  bool followWithinBowl(Point touch);
  void mix();
  void knead();
  void finishDough();
  void putSpoonBack();

  MixingBowl& bowl;
  Setup setup;
  Sprite* stirSpoon;
  Point homePosition;
  Cooldown stirSound;
  RunId hold = RunId::None;  // The three seconds of kneading.
  int stirCounter = 0;       // The dough's opacity.
  bool stirDone = false;
};

}  // namespace cookplay
