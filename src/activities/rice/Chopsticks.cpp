/*
 * Feeds the rice to the eater in six bites. Bringing the tips to the mouth starts feed(), which
 * counts the bite and shrinks the rice at once, then parks the chopsticks, shows the bite and
 * reports it through the setup's callback. Nothing here ends the step.
 */
#include "activities/rice/Chopsticks.h"

namespace cookplay::rice {
namespace {

constexpr int bitesInBowl = 6;

}  // namespace

Chopsticks::Chopsticks(Step& step, Eater& eater, Setup setup)
    : Gesture(step),
      eater(eater),
      setup(std::move(setup)),
      chopsticks(step.addProp("rv_p6_stickuse.png", {.at = ParkedPosition, .z = 20})) {}

// True as soon as the sixth bite is counted, before it has been swallowed.
bool Chopsticks::isBowlEmpty() const { return riceCounter == bitesInBowl; }

// Their tips are under the finger.
void Chopsticks::follow(Point touch) { chopsticks->setPosition(touch + design(90, -5)); }

void Chopsticks::picked(Point touch) {
  follow(touch);
  eater.awaitFood();
}

void Chopsticks::dragged(Point touch) {
  follow(touch);
  if (step.toolProbe(touch).intersects(Eater::mouthRect())) feed();
}

void Chopsticks::released() {
  toolState = ToolState::Idle;
  chopsticks->setPosition(ParkedPosition);
  eater.CharEyeblink();
}

void Chopsticks::feed() {
  toolState = ToolState::Busy;
  step.praise();
  // The count rises first: the third bite leaves 1 - 3/6 = 0.5, the sixth 0. The cast prevents
  // integer division.
  const double left = 1 - static_cast<double>(++riceCounter) / bitesInBowl;
  setup.riceBowlRice->run(together(scaleTo(0.2s, left), moveBy(0.2s, {0, -5})));
  chopsticks->run(
      moveTo(0.3s, design(737, 441) - Point{120, 5}),
      park(),
      [this] { showBite(); },
      wait(2.1s),
      [this] { OnBiteDone(); });
}

void Chopsticks::showBite() {
  eater.swallow(*step.addProp("rv_p5_done_spoon_masala.png", {.at = design(512, 440), .scale = 0.5 * layoutScale()}));
}

void Chopsticks::OnBiteDone() { setup.onBiteDone(); }

}  // namespace cookplay::rice
