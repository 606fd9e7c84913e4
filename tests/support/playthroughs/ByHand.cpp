#include "support/playthroughs/ByHand.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace cookplay {
namespace {

constexpr const char* glowingRing = "noddles_Machine_Round_Effect.png";
// The ring's arrows run round its middle at this part of its drawn width.
constexpr double arrowsRadius = 0.4;

}  // namespace

void followHandToTheEnd(Player& player) {
  player.keepTrying("the hand to lead to the end", Player::isStepDone, [&] { player.followHand(); });
}

HandShowing watchHandOnce(Player& player) {
  std::optional<HandShowing> showing;
  player.keepTrying(
      "the hand to show itself",
      [&] { return showing.has_value(); },
      [&] { showing = player.watchHand(); });
  return *showing;
}

void followWithoutLifting(Player& player, const HandShowing& showing) {
  player.press(showing.start());
  for (auto point = std::next(showing.path.begin()); point != showing.path.end(); ++point) {
    if (*point == player.finger()) {
      player.wait(Game::frameTime);
    } else {
      player.move(*point);
    }
  }
}

void feedTheWayTheHandShowed(Player& player, const std::string& food) {
  const HandShowing shown = watchHandOnce(player);
  player.imitate(shown);
  player.keepTrying("the food to be eaten", Player::isStepDone, [&] {
    if (!Player::sees(food)) return;
    const Point from = Player::middleOf(food);
    HandShowing again;
    const auto frames = static_cast<double>(std::max<std::size_t>(shown.path.size() - 1, 1));
    for (std::size_t frame = 0; frame < shown.path.size(); ++frame) {
      again.path.push_back(from + (shown.end() - from) * (static_cast<double>(frame) / frames));
    }
    player.imitate(again);
  });
}

void turnTheGlowingKnob(Player& player, const std::string& handle, const Condition& reached) {
  player.keepTrying("the crank to do its work", reached, [&] {
    if (!Player::sees(glowingRing) || !Player::sees(handle)) return;
    const Rect ring = Player::drawnPart(Player::find(glowingRing));
    // The knob is the round end of the handle, as tall as the handle's drawing.
    const Rect drawing = Player::drawnPart(Player::find(handle));
    const Point knob{drawing.right() - drawing.size.height / 2, drawing.centre().y};
    if (!player.pickUp(knob)) return;
    const double radius = arrowsRadius * ring.size.width;
    player.keepTrying("the crank to do its work", reached, [&] { player.circle(ring.centre(), {radius, radius}, 1s); });
    player.lift();
  });
}

}  // namespace cookplay
