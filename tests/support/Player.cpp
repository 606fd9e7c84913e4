#include "support/Player.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Sprite.h"
#include "state/Sounds.h"
#include "support/Transcript.h"

namespace cookplay {
namespace {

constexpr Seconds patience = 240s;
constexpr Seconds breather = 0.2s;  // Between two attempts.
constexpr double glideStep = 14;    // Design units a frame.

constexpr const char* homeButton = "SettingItem2.png";
constexpr const char* playAreaButton = "PLA_Sc_game_btn_tovin.png";

int framesIn(Seconds time) { return static_cast<int>(std::lround(time / Game::frameTime)); }

}  // namespace

Player::Player(Game& game, Manner manner) : game(game), manner(std::move(manner)), random(this->manner.seed) {
  planInterruption();
}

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
  const int moves = std::max(1, static_cast<int>(std::ceil(distance(start, target) / glideStep)));
  for (int done = 1; done <= moves; ++done) move(start + (target - start) * (static_cast<double>(done) / moves));
}

void Player::circle(Point centre, Size radii, Seconds time) {
  for (int frame = 0; frame < framesIn(time); ++frame) {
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
  if (heard(sfx::pick) > picksBefore) {
    if (!fumbles(thing)) return true;
    move(point + Point{1, 1});
  }
  lift();
  return false;
}

bool Player::fumbles(const std::string& thing) {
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
  keepTrying(picture + " to do its work", reached, [&] { drag(picture, target); });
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
  if (isAway || manner.interruptions.empty() || game.time() < nextInterruption || sprites(homeButton).empty()) return;
  interrupt(manner.interruptions[interruptionCount % manner.interruptions.size()]);
  planInterruption();
}

// The first comes early enough for the shortest step. The gaps then grow, so that the longest gesture fits in.
void Player::planInterruption() {
  nextInterruption = game.time() + Seconds{random.real(0.5, 3 + 2 * interruptionCount)};
}

void Player::interrupt(Interruption interruption) {
  isAway = true;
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
  lift();
  keepTrying(closer, seeing(closer), [&] {
    if (sees(opener)) tap(opener);
  });
  wait(1s);
  tap(closer);
  waitUntil("the dish to come back", notSeeing(closer));
}

}  // namespace cookplay
