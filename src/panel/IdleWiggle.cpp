/*
 * Picks a random button and runs a short squash or pulse on it, first from a one-off schedule,
 * which then starts the repeating one.
 */
#include "panel/IdleWiggle.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "state/Layout.h"

namespace cookplay {
namespace {

constexpr Seconds firstDelay = 1s;
constexpr Seconds interval = 4s;

// Six steps of 0.1 s, the last of which restores the resting scale.
Action wiggle() {
  const auto squash = [](double x, double y) { return scaleTo(0.1s, designScale(x, y)); };
  return sequence(squash(0.8, 1), squash(1, 0.8), squash(1, 1), squash(1.1, 0.9), squash(0.9, 1), squash(1, 1));
}

Action pulse() { return repeat(2, swell(0.25s, 1, 0.9)); }

}  // namespace

void UIBtnRandomScale(Node& screen, std::vector<IdleChoice> choices) {
  const auto moveOne = [choices = std::move(choices)] {
    // A draw from 1 to the count, less 1, is the index. The list must not be empty.
    const IdleChoice& choice = choices[engine().random().integer(1, static_cast<int>(choices.size())) - 1];
    choice.node->run(choice.motion == IdleMotion::Wiggle ? wiggle() : pulse());
  };
  screen.scheduleOnce(firstDelay, [&screen, moveOne] {
    moveOne();
    screen.schedule(interval, moveOne);
  });
}

}  // namespace cookplay
