#include "support/playthroughs/ByHand.h"

#include <optional>

namespace cookplay {

void followHandToTheEnd(Player& player) {
  player.keepTrying("the hand to lead to the end", Player::isStepDone, [&] { player.followHand(); });
}

void followHandAndStirWith(Player& player, const std::string& stirrer) {
  player.keepTrying("the hand and the stirring to lead to the end", Player::isStepDone, [&] {
    const std::optional<HandShowing> showing = player.watchHand();
    if (!showing) return;
    const std::vector<Sighting> tools = Player::findAll(stirrer);
    if (!showing->isTap() || tools.empty() || !tools.front().box.contains(showing->start())) {
      player.imitate(*showing);
      return;
    }
    const Size drawn = Player::drawnPart(tools.front()).size;
    player.press(showing->start());
    player.circle(showing->start(), {0.3 * drawn.width, 0.05 * drawn.height}, 5s);
    player.lift();
  });
}

Point partOfDrawing(const Sighting& sprite, double across, double up) {
  const Rect drawn = Player::drawnPart(sprite);
  return drawn.origin + Point{across * drawn.size.width, up * drawn.size.height};
}

void feedSideSoupByHand(Player& player, Point mouth) {
  const std::string spoon = "eattingview_rv_p6_soup_spoon.png";
  const std::string soup = "eattingview_rv_p6_soup.png";
  if (!Player::sees(spoon) || !Player::sees(soup)) return;
  // The knob is drawn at the spoon's upper right, and the scoop at its lower left.
  const auto knob = [&] { return partOfDrawing(Player::find(spoon), 0.78, 0.76); };
  const auto scoop = [&] { return partOfDrawing(Player::find(spoon), 0.27, 0.15); };
  if (!player.pickUp(knob())) return;
  player.wait(0.1s);
  player.glideTo(player.finger() + Player::middleOf(soup) - scoop());
  player.wait(0.6s);
  player.glideTo(player.finger() + mouth - scoop());
  player.lift();
  player.wait(2.5s);
}

}  // namespace cookplay
