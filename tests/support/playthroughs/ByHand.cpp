#include "support/playthroughs/ByHand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace cookplay {
namespace {

// Watches the hand once. A tap is left to the caller; any other gesture is done as the hand showed it.
std::optional<Point> watchForATap(Player& player) {
  const std::optional<HandShowing> showing = player.watchHand();
  if (!showing) return std::nullopt;
  if (showing->isTap()) return showing->start();
  player.imitate(*showing);
  return std::nullopt;
}

// Where a held tool works: the lower end of what is drawn of it, a little way up from its tip.
Point workingEndOf(const Sighting& tool) {
  const Rect drawn = Player::drawnPart(tool);
  return {drawn.centre().x, drawn.bottom() + 0.15 * drawn.size.height};
}

// Where the food is drawn: all that can be seen of the first of these pictures that shows.
std::optional<Rect> drawnFood(const std::vector<std::string>& food) {
  for (const std::string& picture : food) {
    const std::vector<Sighting> pieces = Player::findAll(picture);
    if (pieces.empty()) continue;
    Rect all = Player::drawnPart(pieces.front());
    for (const Sighting& piece : pieces) {
      const Rect drawn = Player::drawnPart(piece);
      all = Rect::between({std::min(all.left(), drawn.left()), std::min(all.bottom(), drawn.bottom())},
                          {std::max(all.right(), drawn.right()), std::max(all.top(), drawn.top())});
    }
    return all;
  }
  return std::nullopt;
}

}  // namespace

void followHandToTheEnd(Player& player) { followHandUntil(player, Player::isStepDone); }

HandShowing watchHandOnce(Player& player) {
  std::optional<HandShowing> showing;
  player.keepTrying(
      "the hand to show itself",
      [&] { return showing.has_value(); },
      [&] { showing = player.watchHand(); });
  return *showing;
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

void followHandUntil(Player& player, const Condition& done) {
  player.keepTrying("the hand to lead on", done, [&] { player.followHand(); });
}

void repeatWhatTheHandShowed(Player& player) {
  const HandShowing showing = watchHandOnce(player);
  player.keepTrying("the last mouthful", Player::isStepDone, [&] { player.imitate(showing); });
}

void rubWhereTheHandTaps(Player& player, const Condition& done) {
  constexpr Size toAndFro{50, 0};
  constexpr Seconds rubbing = 8s;
  player.keepTrying("rubbing to do its work", done, [&] {
    const std::optional<Point> tap = watchForATap(player);
    if (!tap) return;
    player.press(*tap);
    player.circle(*tap, toAndFro, rubbing);
    player.lift();
  });
}

Point partOfDrawing(const Sighting& sprite, Point fraction) {
  const Rect drawn = Player::drawnPart(sprite);
  return drawn.origin + Point{fraction.x * drawn.size.width, fraction.y * drawn.size.height};
}

void spoonSoupTo(Player& player, const std::string& spoon, const std::string& soup, Point mouth) {
  constexpr Point knob{0.8, 0.8};
  constexpr Point scoop{0.25, 0.25};
  if (!Player::sees(spoon) || !Player::sees(soup)) return;
  const Point intoSoup = partOfDrawing(Player::find(soup), {0.5, 0.25});
  player.press(partOfDrawing(Player::find(spoon), knob));
  // The spoon settles in the hand as the finger begins to move.
  player.move(player.finger() + Point{0, 1});
  if (Player::sees(spoon)) {
    const Point held = partOfDrawing(Player::find(spoon), scoop) - player.finger();
    player.glideTo(intoSoup - held);
    player.wait(0.6s);
    player.glideTo(mouth - held);
  }
  player.lift();
  player.wait(3s);
}

void stirWhereTheHandTaps(Player& player, const std::string& tool, const std::vector<std::string>& food,
                          const Condition& done) {
  constexpr Seconds strokes = 5s;
  player.keepTrying("stirred food", done, [&] {
    const std::optional<Point> tap = watchForATap(player);
    if (!tap) return;
    player.press(*tap);
    const std::optional<Rect> target = drawnFood(food);
    if (Player::sees(tool) && target) {
      const Point grip = player.finger() - workingEndOf(Player::find(tool));
      const Size radii{std::max(target->size.width / 6, 20.0), std::max(target->size.height / 6, 10.0)};
      player.circle(target->centre() + grip, radii, strokes);
    }
    player.lift();
  });
}

}  // namespace cookplay
