/*
 * Plays the game as a person would: it looks for pictures among the running scene's sprites, sends
 * touches to the engine and lets frames pass. Time moves on through runFrame, which also breaks in
 * with the planned interruptions, so these can fall in the middle of a gesture. Waiting is built
 * on waitUntil, and repeated attempts on keepTrying, which runs inside it. Success is judged by
 * what the game shows and by the sounds on record.
 */
#include "support/Player.h"

#include <fnmatch.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>

#include "engine/Sprite.h"
#include "state/Sounds.h"
#include "support/AssetPath.h"
#include "support/Transcript.h"

namespace cookplay {
namespace {

constexpr Seconds patience = 240s;
constexpr Seconds breather = 0.2s;  // Between two attempts.
constexpr double glideStep = 14;    // Design units a frame.

constexpr const char* homeButton = "SettingItem2.png";
constexpr const char* playAreaButton = "PLA_Sc_game_btn_tovin.png";

int framesIn(Seconds time) { return static_cast<int>(std::lround(time / Game::frameTime)); }

constexpr const char* hintHand = "Common_hand.png";
// Where the fingertip is drawn in the hand's picture, from its middle, in parts of its width and height.
constexpr Point fingertipInHand{-10.0 / 150, 30.0 / 170};
// Farther than a hand moves in one frame: it has been put back at its start.
constexpr double handJump = 60;
constexpr Seconds longestShowing = 10s;
// A pointing hand trembles no more than this.
constexpr double tapTolerance = 3;

std::optional<Point> fingertipOfHand() {
  const std::vector<Sighting> hands = Player::findAll(hintHand);
  if (hands.empty()) return std::nullopt;
  const Rect& hand = hands.front().box;
  return hand.centre() + Point{fingertipInHand.x * hand.size.width, fingertipInHand.y * hand.size.height};
}

// The bounds of a picture's pixels that are not clear, in parts of its size from its lower-left corner.
Rect drawnPartOf(const std::string& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::string path = builtAssetsPath() + "/" + picture;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) throw PlayFailure("cannot read " + path);
  image.format = PNG_FORMAT_GA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) throw PlayFailure("cannot read " + path);
  const auto width = static_cast<int>(image.width);
  const auto height = static_cast<int>(image.height);
  // The bounds start inside out, so the first drawn pixel sets all four, and right stays at -1 if
  // there is none.
  int left = width, right = -1, top = height, bottom = -1;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Each pixel has two bytes, grey then alpha; an alpha below 128 counts as clear.
      if (pixels[2 * (row * width + column) + 1] < 128) continue;
      left = std::min(left, column);
      right = std::max(right, column);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  if (right < 0) return {};
  // Rows count from the top but the result from the bottom: with 100 rows and 20 to 69 drawn, it
  // spans 1 - 70/100 = 0.3 to 1 - 20/100 = 0.8.
  return Rect::between({static_cast<double>(left) / width, 1 - static_cast<double>(bottom + 1) / height},
                       {static_cast<double>(right + 1) / width, 1 - static_cast<double>(top) / height});
}

}  // namespace

Player::Player(Game& game, Manner manner) : game(game), manner(std::move(manner)), random(this->manner.seed) {
  planInterruption();
}

// Lists hidden and transparent sprites as well, which findAll then sorts out. The name may be a
// pattern with wildcards.
std::vector<Sighting> Player::sprites(const std::string& picture) {
  std::vector<Sighting> found;
  Scene* const scene = engine().scenes().running();
  if (!scene) return found;
  scene->visit([&](const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite || fnmatch(picture.c_str(), sprite->pictureName().c_str(), 0) != 0) return;
    found.push_back({sprite->pictureName(), sprite->worldBox(), sprite->opacity(), sprite->isShown()});
  });
  return found;
}

std::vector<Sighting> Player::findAll(const std::string& picture) {
  const Rect window{{}, engine().windowSize()};
  std::vector<Sighting> found = sprites(picture);
  // The centre decides: a sprite that is partly outside the window still counts as seen if its
  // middle is inside.
  std::erase_if(found, [&window](const Sighting& sprite) {
    return !sprite.visible || sprite.opacity == transparent || sprite.box.isEmpty() ||
           !window.contains(sprite.box.centre());
  });
  return found;
}

Sighting Player::find(const std::string& picture) {
  const std::vector<Sighting> found = findAll(picture);
  if (found.empty()) throw PlayFailure("cannot see " + picture);
  return found.front();
}

bool Player::isStepDone() {
  if (sees("SettingItem_next.png")) return true;
  // The next-level button flies in from below, and lands level with the home button.
  const std::vector<Sighting> nextLevel = findAll("next-btn_New_tovin.png");
  return !nextLevel.empty() && nextLevel.front().box.centre().y > sprites(homeButton).at(0).box.centre().y - 1;
}

bool Player::opensOverlay(Point point) {
  const auto isOn = [point](const char* button) { return sees(button) && find(button).box.contains(point); };
  return isOn(homeButton) || isOn(playAreaButton);
}

Rect Player::drawnPart(const Sighting& sprite) {
  // Bounds are kept as parts of the picture's size, so one reading of the file serves sprites of
  // any size.
  static std::map<std::string, Rect> known;
  auto found = known.find(sprite.image);
  if (found == known.end()) found = known.emplace(sprite.image, drawnPartOf(sprite.image)).first;
  const Rect& part = found->second;
  const Rect& box = sprite.box;
  return {box.origin + Point{part.origin.x * box.size.width, part.origin.y * box.size.height},
          {part.size.width * box.size.width, part.size.height * box.size.height}};
}

bool HandShowing::isTap() const {
  return std::ranges::all_of(path, [this](Point point) { return distance(point, start()) <= tapTolerance; });
}

int Player::heard(std::string_view effect) const {
  return game.platform.count("effect " + std::string(effect)) + game.platform.count("loop " + std::string(effect));
}

Condition Player::seeing(const std::string& picture) {
  return [picture] { return sees(picture); };
}

Condition Player::notSeeing(const std::string& picture) {
  return [picture] { return !sees(picture); };
}

void Player::wait(Seconds time) {
  for (int frame = framesIn(time); frame > 0; --frame) runFrame();
}

void Player::waitUntil(std::string_view goal, const Condition& reached) {
  // With movesOnAfter the wait ends quietly at its limit and the player goes on; without it, 240
  // seconds end in a PlayFailure.
  const Seconds deadline = game.time() + manner.movesOnAfter.value_or(patience);
  while (!reached()) {
    if (game.time() > deadline) {
      if (manner.movesOnAfter) return;
      throw PlayFailure("gave up waiting for " + std::string(goal));
    }
    runFrame();
  }
}

void Player::keepTrying(std::string_view goal, const Condition& reached, const Closure& attempt) {
  // The first attempt comes at once, and the breather counts from the end of each, since an
  // attempt may run frames of its own. nextAttempt lives in the lambda between calls, hence
  // mutable.
  waitUntil(goal, [&, nextAttempt = game.time()]() mutable {
    if (reached()) return true;
    if (game.time() < nextAttempt) return false;
    attempt();
    nextAttempt = game.time() + breather;
    return reached();
  });
}

void Player::press(Point point) {
  if (manner.transcript) manner.transcript->touch("down", point);
  engine().touchDown(fingerPoint = point);
  runFrame();
}

void Player::move(Point point) {
  if (manner.transcript) manner.transcript->touch("move", point);
  engine().touchMove(fingerPoint = point);
  runFrame();
}

void Player::lift() {
  if (manner.transcript) manner.transcript->touch("up", fingerPoint);
  engine().touchUp(fingerPoint);
  runFrame();
}

void Player::tap(Point point) {
  press(point);
  lift();
}

void Player::pressBack() {
  if (manner.transcript) manner.transcript->back();
  engine().releaseKey(Key::Back);
  runFrame();
}

void Player::glideTo(Point target) {
  const Point start = fingerPoint;
  // A way of 100 units takes ceil(100 / 14) = 8 moves; a finger that is already there still sends
  // one.
  const int moves = std::max(1, static_cast<int>(std::ceil(distance(start, target) / glideStep)));
  for (int done = 1; done <= moves; ++done) move(start + (target - start) * (static_cast<double>(done) / moves));
}

void Player::circle(Point centre, Size radii, Seconds time) {
  for (int frame = 0; frame < framesIn(time); ++frame) {
    // One turn takes a second: it starts at centre.y + height, and frame 15 is a quarter turn on,
    // at centre.x + width.
    const double angle = 2 * std::numbers::pi * (frame * Game::frameTime / 1s);
    move(centre + Point{radii.width * std::sin(angle), radii.height * std::cos(angle)});
  }
}

bool Player::pickUp(Point point) { return pickUp(point, {}); }

bool Player::pickUp(const std::string& picture, Point offset) {
  return sees(picture) && pickUp(middleOf(picture) + offset, picture);
}

bool Player::pickUp(Point point, const std::string& thing) {
  if (opensOverlay(point)) return false;  // A tool that flies by may pass under the panel.
  const int picksBefore = heard(sfx::pick);
  press(point);
  // The pick sound is the proof that the game has taken something up; without it the finger is
  // lifted and the caller may try again.
  if (heard(sfx::pick) > picksBefore) {
    if (!fumbles(thing)) return true;
    move(point + Point{1, 1});
  }
  lift();
  return false;
}

bool Player::fumbles(const std::string& thing) {
  // A clumsy player drops a thing at the first pick and holds it at the second, when erase finds
  // its name; the third would drop it again.
  if (!manner.clumsy || dropped.erase(thing) > 0) return false;
  dropped.insert(thing);
  return true;
}

bool Player::drag(const std::string& picture, Point target) {
  if (!pickUp(picture)) return false;
  glideTo(target);
  lift();
  return true;
}

void Player::dragUntil(const std::string& picture, Point target, const Condition& reached) {
  // drag tells only whether the thing was picked up, so its result is ignored and the condition
  // decides.
  keepTrying(picture + " to do its work", reached, [&] { drag(picture, target); });
}

std::optional<HandShowing> Player::watchHand(Seconds patience) {
  const Seconds deadline = game.time() + patience;
  HandShowing showing;
  // A hand that is in sight already is in the middle of its gesture, so it is watched from its next start.
  std::optional<Point> before = fingertipOfHand();
  // Until the hand starts, the caller's patience is the limit; from then on it is 10 seconds past
  // that same deadline. A showing that has not finished by then yields nothing.
  while (showing.path.empty() ? game.time() < deadline : game.time() < deadline + longestShowing) {
    runFrame();
    const std::optional<Point> now = fingertipOfHand();
    // A start is a hand that appears, or leaps more than 60 units in one frame. The next start, or
    // the hand's disappearance, ends the showing.
    const bool startsAgain = now && (!before || distance(*now, *before) > handJump);
    before = now;
    if (showing.path.empty()) {
      if (startsAgain) showing.path.push_back(*now);
    } else if (!now || startsAgain) {
      return showing;
    } else {
      showing.path.push_back(*now);
    }
  }
  return std::nullopt;
}

// Leaves the finger down, so that a caller can go on holding; imitate is the one that lifts it.
void Player::trace(const HandShowing& showing) {
  press(showing.start());
  if (showing.isTap()) return;
  for (auto point = std::next(showing.path.begin()); point != showing.path.end(); ++point) {
    // The path has one point a frame, so where the hand rests, a frame passes without a move to
    // keep its pace.
    if (*point == fingerPoint) {
      runFrame();
    } else {
      move(*point);
    }
  }
}

void Player::imitate(const HandShowing& showing) {
  trace(showing);
  lift();
}

bool Player::followHand() {
  const std::optional<HandShowing> showing = watchHand();
  if (showing) imitate(*showing);
  return showing.has_value();
}

void Player::pause() {
  if (manner.transcript) manner.transcript->pause();
  game.pause();
}

void Player::resume() {
  if (manner.transcript) manner.transcript->resume();
  game.resume();
}

void Player::runFrame() {
  if (manner.transcript) manner.transcript->frame();
  game.runFrame();
  // isAway keeps the frames of an interruption from starting another, and a screen without a home
  // button is not interrupted.
  if (isAway || manner.interruptions.empty() || game.time() < nextInterruption || sprites(homeButton).empty()) return;
  interrupt(manner.interruptions[interruptionCount % manner.interruptions.size()]);
  planInterruption();
}

// The first comes early enough for the shortest step. The gaps then grow, so that the longest gesture fits in.
void Player::planInterruption() {
  // The upper bound is 3 seconds at first, then 5, then 7, because interrupt has raised the count
  // before this is called again.
  nextInterruption = game.time() + Seconds{random.real(0.5, 3 + 2 * interruptionCount)};
}

void Player::interrupt(Interruption interruption) {
  isAway = true;
  // A visit to an overlay taps elsewhere, while the gesture that was cut short relies on its own
  // last point, as lift and trace do.
  const Point fingerBefore = fingerPoint;
  switch (interruption) {
    case Interruption::ExitPopup:
      visitOverlay(homeButton, "Exit_btn_no_New_tovin.png");
      break;
    case Interruption::PlayArea:
      visitOverlay(playAreaButton, "close_btn_New_tovin.png");
      break;
    case Interruption::Pause:
      pause();
      wait(1s);
      resume();
      break;
  }
  fingerPoint = fingerBefore;
  ++interruptionCount;
  isAway = false;
}

void Player::visitOverlay(const std::string& opener, const std::string& closer) {
  // Frees a finger that may be in the middle of a drag before it taps a button.
  lift();
  keepTrying(closer, seeing(closer), [&] {
    if (sees(opener)) tap(opener);
  });
  wait(1s);
  tap(closer);
  waitUntil("the dish to come back", notSeeing(closer));
}

}  // namespace cookplay
