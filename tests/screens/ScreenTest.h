// The fixture of the screens' tests: a game, a player, and short words for what the host was asked.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "screens/LevelCard.h"
#include "support/DishTest.h"

namespace cookplay {

using Events = std::vector<std::string>;

// How the SDK is told to hide its icon ad: an empty rectangle.
inline const std::string hideIconAd = "java showIconAd 0 768 0 0";

class ScreenTest : public DishTest {
 protected:
  Condition showing(const std::string& screen) {
    return [this, screen] { return game.screenName() == screen; };
  }

  // What the game does in answer to one tap.
  Events tapping(const std::string& picture) {
    game.platform.events.clear();
    player.tap(picture);
    return game.platform.events;
  }

  // Also for a card that is scrolled out of sight.
  static Point placeOfCard(int level) { return Player::sprites(levelPicture(level)).at(0).box.centre(); }

  static int badgesShown() {
    return static_cast<int>(std::ranges::count(Player::sprites("New_?_tovin_tovin.png"), true, &Sighting::visible));
  }

  StoredValue& savedPlays(int level) { return game.platform.saved["LevelPlay" + std::to_string(level)]; }
};

}  // namespace cookplay
