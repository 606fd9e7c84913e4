/*
 * Shows one dish at a time and keeps the current level in the shared state, where the flip writes
 * it and the activity finds it. Touches pass through `isGateClosed` to `pressButtonAt`, which
 * picks one button. The gate is held shut by running actions: a plain wait on the background
 * serves as a timer, and the dish's own slides do the same. New animations on these two nodes
 * therefore block input for as long as they last.
 */
#include "screens/legacy/LevelScreen.h"

#include "bridge/Promora.h"
#include "engine/AssetFolder.h"
#include "engine/Button.h"
#include "engine/Emitter.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "screens/legacy/LevelHeading.h"
#include "screens/legacy/Promotions.h"
#include "state/Layout.h"
#include "state/Levels.h"
#include "state/Routes.h"
#include "state/Sounds.h"

namespace cookplay {
namespace {

// The home button arrives at 2 + 0.3 s and the more-games button is full-sized at 1.8 + 0.5 s,
// both 2.3 s. The gate opens just after; a later entrance needs a longer gate.
constexpr Seconds gateAtStart = 2.31s;
constexpr Seconds gateAfterMoreGames = 0.4s;
constexpr double flipDistance = 1124;

std::string dishPicture(int level) { return numbered("level_select_%d.png", level); }

// In the dish's own space.
Point headingPlace(const Sprite& dish) { return dish.size().centre() + Point{0, 250}; }

Action dip(double share) { return swell(0.15s, layoutScale(), share); }

Action slideBy(Seconds duration, Point offset) { return sequence(sound(sfx::slide), moveBy(duration, offset)); }

}  // namespace

LevelScreen::LevelScreen() {
  Promora::removePromoraRewardListener();
  Promora::hideBannerAds();
  engine().platform().analytics.SetCurrentScreen("LevelScreen", "LevelScreen");
  resetActivityProgress();

  background = add<Sprite>({.at = design(512, 384), .scale = layoutScale()}, "levelscreen_bg.png");
  background->run(wait(gateAtStart));
  add<Emitter>({.at = design(512, 384), .scale = layoutScale()}, "effect_juqing01_star01.plist");
  addHomeButton();
  addDish();
  nextArrow = addArrow(Direction::Next, design(890, 320), 1.6s);
  previousArrow = addArrow(Direction::Previous, design(135, 320), 1.9s);
  burst = add<Emitter>({.at = ParkedPosition, .scale = layoutScale()}, "comp_star.plist", Emitter::Start::Stopped);
  addPromotions();
  engine().setInputEnabled(true);
}

void LevelScreen::addHomeButton() {
  constexpr Point drop{0, -500};
  // Subtracting the offset here and moving by it below makes the button end exactly at its design
  // place. The dish uses the same trick from the other side.
  homeButton = add<ButtonSprite>({.at = design(65, 700) - drop, .scale = layoutScale()}, "level_Home.png");
  homeButton->run(wait(2s), moveBy(0.3s, drop));
}

void LevelScreen::addDish() {
  constexpr Point rise{0, 1024};
  dish = add<ButtonSprite>({.at = design(523, 355) - rise, .scale = layoutScale()}, dishPicture(state().WhichLevel));
  dish->run(wait(1s), slideBy(0.3s, rise));
  heading = dish->add<LevelHeading>({.at = headingPlace(*dish)}, state().WhichLevel);
}

Sprite* LevelScreen::addArrow(Direction direction, Point place, Seconds delay) {
  // Four full turns, 1440 degrees for the next arrow and -1440 for the previous one, so the two
  // spin in opposite senses and end upright.
  const double spin = 1440.0 * static_cast<int>(direction);
  auto* const arrow = add<ButtonSprite>({.at = place, .scale = 0}, "level_Next.png");
  arrow->setFlipped(direction == Direction::Previous);
  arrow->run(wait(delay),
             sound(sfx::slide),
             together(scaleTo(0.3s, layoutScale(), Ease::BackOut), rotateBy(0.3s, spin, Ease::BackOut)));
  return arrow;
}

void LevelScreen::addPromotions() {
  moreGamesButton = addMoreGamesButton(*this, {.at = design(956, 699), .scale = 0});
  // This pulse never ends, which is harmless to input because the gate does not look at this
  // button.
  moreGamesButton->run(wait(1.8s),
                       scaleTo(0.5s, layoutScale(), Ease::BackOut),
                       forever(swell(0.3s, designScale(1, 1), 1.1), wait(1s)));
  videoButton = addVideoButton(*this);
  // The stored position is left untouched when no icon ad was added.
  if (!addIconAd(*this)) return;
  state().StoreiconadX = iconAdCentre.x;
  state().StoreiconadY = iconAdCentre.y;
}

// An endless action on the background or the dish would shut out touches for good. The heading's
// shimmer runs on a node of its own.
bool LevelScreen::isGateClosed() const { return background->isRunning() || dish->isRunning() || state().isLoading; }

TouchClaim LevelScreen::touchBegan(Point world) {
  if (!isGateClosed()) pressButtonAt(fromWorld(world));
  return TouchClaim::Claim;
}

void LevelScreen::pressButtonAt(Point touch) {
  if (videoButton->box().contains(touch)) {
    pressVideoButton();
  } else if (homeButton->box().contains(touch)) {
    goHome();
  } else if (moreGamesButton->box().contains(touch)) {
    offerMoreGames();
  } else if (nextArrow->box().contains(touch)) {
    flip(*nextArrow, Direction::Next);
  } else if (previousArrow->box().contains(touch)) {
    flip(*previousArrow, Direction::Previous);
  } else if (dish->box().contains(touch)) {
    openDish();
  }
}

void LevelScreen::goHome() {
  play(sfx::buttonClick);
  homeButton->run(dip(0.7));
  engine().setInputEnabled(false);  // Until the menu is set up.
  // The wait lets the button's dip play out and keeps the gate shut until the menu replaces this
  // scene.
  background->run(wait(0.3s), [] { engine().scenes().replace(routes().screen(Screen::MainMenu)); });
}

void LevelScreen::offerMoreGames() {
  background->run(wait(gateAfterMoreGames));
  pressMoreGamesButton(*moreGamesButton, moreGamesButton->scale());
}

// The dish leaves on the side away from the arrow, and its neighbour comes in from the arrow's side.
void LevelScreen::flip(Sprite& arrow, Direction direction) {
  const int step = static_cast<int>(direction);
  // Works on levels counted from 0 and shifts back to 1 at the end. Adding `MaxLevel` keeps the
  // dividend from going negative: with seven levels, back from 1 gives (0 - 1 + 7) % 7 + 1 = 7,
  // and on from 7 gives 14 % 7 + 1 = 1.
  const int neighbour = (state().WhichLevel - 1 + step + MaxLevel) % MaxLevel + 1;
  const Point travel{-step * flipDistance, 0};
  play(sfx::pick);
  arrow.run(dip(0.6));
  heading->vanish();
  heading->setPosition(headingPlace(*dish));  // It may have been stopped in mid-jump.
  // The resting position is read now, while the sequence is built, and the gate ensures that the
  // dish is at rest. For the next arrow a dish at x slides to x - 1124, changes its picture there,
  // jumps to x + 1124 and slides back to x. Touches stay blocked for the whole 0.8 s, so the level
  // cannot be opened or flipped halfway.
  dish->run(
      slideBy(0.4s, travel),
      [this, neighbour] { showLevel(neighbour); },
      placeAt(dish->position() - travel),
      slideBy(0.4s, travel),
      [this] { heading->reappear(); });
}

void LevelScreen::showLevel(int level) {
  // The picture, the heading and the shared level change together, so what is shown is also what
  // `openDish` will open.
  state().WhichLevel = level;
  dish->setPicture(dishPicture(level));
  heading->setLevel(level);
}

void LevelScreen::openDish() {
  play(sfx::pick);
  dish->run(dip(0.8));
  engine().setInputEnabled(false);  // Until the dish is set up.
  burst->setPosition(dish->position() - Point{0, 100});
  burst->restart();
  play("Sparkle68.mp3");
  // Gives the star burst 0.9 s to be seen, and holds the gate shut meanwhile.
  background->run(wait(0.9s), [] {
    Promora::hideIconAd();
    Promora::showInterstitialAds();
    Promora::showBannerAdsTop();
    openActivityScene();
  });
}

}  // namespace cookplay
