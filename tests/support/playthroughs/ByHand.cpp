#include "support/playthroughs/ByHand.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>

namespace cookplay {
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

void feedTheWayTheHandShowed(Player& player, const std::vector<std::string>& foods) {
  const HandShowing shown = watchHandOnce(player);
  player.imitate(shown);
  player.keepTrying("the food to be eaten", Player::isStepDone, [&] {
    const auto food = std::ranges::find_if(foods, Player::sees);
    if (food == foods.end()) return;
    const Point from = Player::middleOf(*food);
    HandShowing again;
    const auto frames = static_cast<double>(std::max<std::size_t>(shown.path.size() - 1, 1));
    for (std::size_t frame = 0; frame < shown.path.size(); ++frame) {
      again.path.push_back(from + (shown.end() - from) * (static_cast<double>(frame) / frames));
    }
    player.imitate(again);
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

void followHandAndStir(Player& player, const std::function<void(const HandShowing&)>& whileNoHand) {
  const std::string arrows = "noddle_bowl_arrow_ani?.png";
  std::optional<Rect> ring;
  std::optional<HandShowing> lastShowing;
  player.keepTrying("the hand to lead to the end", Player::isStepDone, [&] {
    const std::optional<HandShowing> showing = player.watchHand();
    if (!showing) {
      if (whileNoHand && lastShowing) whileNoHand(*lastShowing);
      return;
    }
    lastShowing = showing;
    if (Player::sees(arrows)) ring = Player::drawnPart(Player::find(arrows));
    if (!showing->isTap() || !ring) {
      player.imitate(*showing);
      return;
    }
    if (!player.pickUp(showing->start())) return;
    // Round the line of the arrows, which runs a little inside the edge of their drawing.
    const Size radii{ring->size.width * 0.4, ring->size.height * 0.4};
    player.glideTo(ring->centre() + Point{0, radii.height});
    player.circle(ring->centre(), radii, 5s);
    player.lift();
  });
}

void followHandAndStir(Player& player) { followHandAndStir(player, {}); }

std::function<void(const HandShowing&)> carryingTheRest(Player& player, const std::string& picture) {
  return [&player, picture](const HandShowing& first) {
    for (const Sighting& other : Player::findAll(picture)) {
      const Point place = other.box.centre();
      if (distance(place, first.start()) >= distance(place, first.end())) continue;
      if (!player.pickUp(place)) return;
      player.glideTo(first.end());
      player.lift();
      return;
    }
  };
}

namespace {

// A crank's two ends as they are drawn: a big knob, and the axle that it turns round.
struct CrankEnds {
  Point knob;
  Point axle;
};

// The handle lies along the longer side of its drawing, and is about as thick as its knob, so each end's middle lies
// half a thickness in from that side's ends. The knob is the end nearer to the ring.
CrankEnds crankEnds(const Rect& handle, Point ring) {
  const bool isAcross = handle.size.width >= handle.size.height;
  const double inset = (isAcross ? handle.size.height : handle.size.width) / 2;
  const Point middle = handle.centre();
  const Point along = isAcross ? Point{handle.size.width / 2 - inset, 0} : Point{0, handle.size.height / 2 - inset};
  const Point first = middle - along;
  const Point second = middle + along;
  if (distance(first, ring) <= distance(second, ring)) return {first, second};
  return {second, first};
}

}  // namespace

void crankByTheGlowingKnob(Player& player, const std::string& handle, std::string_view goal, const Condition& reached) {
  const std::string ring = "noddles_Machine_Round_Effect.png";
  player.waitFor(ring);
  std::optional<CrankEnds> ends;
  player.keepTrying(goal, reached, [&] {
    if (Player::sees(ring)) ends = crankEnds(Player::drawnPart(Player::find(handle)), Player::middleOf(ring));
    if (!ends || !player.pickUp(ends->knob)) return;
    // Round and round, clockwise, a turn a second.
    const Point arm = ends->knob - ends->axle;
    const double reach = std::hypot(arm.x, arm.y);
    double angle = std::atan2(arm.y, arm.x);
    const double eachFrame = 2 * std::numbers::pi * (Game::frameTime / 1s);
    for (int frame = 0; frame < 600 && !reached(); ++frame) {
      angle -= eachFrame;
      player.move(ends->axle + Point{reach * std::cos(angle), reach * std::sin(angle)});
    }
    ends->knob = player.finger();
    player.lift();
  });
}

}  // namespace cookplay
