// The panda is fed six bites of fried rice and at least four spoonfuls of soup, in any order.
#include "activities/common/SideSoup.h"
#include "activities/rice/Chopsticks.h"
#include "activities/rice/Steps.h"

namespace cookplay::rice {
namespace {

class EatingStep final : public Step {
 public:
  explicit EatingStep(ActivityView& view) : Step(view) {
    addCentred(*riceBowl, "eattingview_rv_p6_bowlfront.png");

    holdInput(2.5s);
    eater.sitDown();
    eater.askForFood(1.5s);
    riceBowl->run(wait(1s), growIn());
    awaitNextMouthful();
  }

 private:
  // Nothing is on offer once the dish is finished, so it finishes only once.
  void awaitNextMouthful() {
    if (chopsticks.isBowlEmpty() && soup.isFinished()) {
      finishDish();
    } else {
      offer(chopsticks, soup.tool());
    }
  }

  Eater eater{*this};
  Sprite* riceBowl = addProp("eattingview_rv_p6_bowl.png", {.at = design(540, 190), .scale = 0});
  Sprite* riceBowlRice = riceBowl->add<Sprite>({.at = {128, 120}}, "eattingview_rv_p6_bowlrice.png");
  Chopsticks chopsticks{*this, eater, {.riceBowlRice = riceBowlRice, .onBiteDone = [this] { awaitNextMouthful(); }}};
  SideSoup soup{*this, eater, 0, [this] { awaitNextMouthful(); }};
};

}  // namespace

std::unique_ptr<Step> makeEatingStep(ActivityView& view) { return std::make_unique<EatingStep>(view); }

}  // namespace cookplay::rice
