#include "support/playthroughs/ByHand.h"

#include <algorithm>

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

}  // namespace

void followHandToTheEnd(Player& player) {
  player.keepTrying("the hand to lead to the end", Player::isStepDone, [&] { player.followHand(); });
}

void followHandUntil(Player& player, const Condition& done) {
  player.keepTrying("the hand to lead on", done, [&] { player.followHand(); });
}

void repeatWhatTheHandShowed(Player& player) {
  std::optional<HandShowing> showing;
  player.keepTrying(
      "a hand to show the way",
      [&] { return showing.has_value(); },
      [&] { showing = player.watchHand(); });
  player.keepTrying("the last mouthful", Player::isStepDone, [&] { player.imitate(*showing); });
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

Point workingEndOf(const Sighting& tool) {
  const Rect drawn = Player::drawnPart(tool);
  return {drawn.centre().x, drawn.bottom() + 0.15 * drawn.size.height};
}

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
