// The fixture of the dishes' tests: a game and a flawless player.
#pragma once

#include <gmock/gmock.h>

#include "support/Playthroughs.h"
#include "support/playthroughs/Common.h"

namespace cookplay {

class DishTest : public testing::Test {
 protected:
  // How long it takes, from now, until the condition holds. That is up to a frame later than the exact moment.
  double secondsUntil(const Condition& reached) {
    const Seconds start = game.time();
    player.waitUntil("the timed event", reached);
    return (game.time() - start).count();
  }

  // Moves the finger towards a target, and stops in the frame in which the condition comes true.
  void glideUntil(Point target, const Condition& reached) {
    const Point way = target - player.finger();
    for (int moves = 0; moves < 50 && !reached(); ++moves) player.move(player.finger() + way * 0.02);
    ASSERT_TRUE(reached());
  }

  Condition hearing(std::string_view effect) {
    return [this, effect, before = player.heard(effect)] { return player.heard(effect) > before; };
  }

  static constexpr double twoFrames = 2 * Game::frameTime.count();

  Game game;
  Player player{game};
};

}  // namespace cookplay
