#include "support/playthroughs/ByHand.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace cookplay {

void followHandToTheEnd(Player& player) {
  player.keepTrying("the hand to lead to the end", Player::isStepDone, [&] { player.followHand(); });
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
