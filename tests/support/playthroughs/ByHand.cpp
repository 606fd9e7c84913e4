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
