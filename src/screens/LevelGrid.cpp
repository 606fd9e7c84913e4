/*
 * Lays out a board with a scrolling list of dishes and a column of buttons, and turns touches on
 * them into launches. The constructor builds the shared parts, a derived grid may add buttons or
 * move dishes, and finishSetUp closes the set-up. The start of a touch goes to the side buttons,
 * while its end, if the finger has hardly moved, picks a dish. The pictures have no handlers of
 * their own, so this layer tests them against the touch.
 */
#include "screens/LevelGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bridge/AdSponsor.h"
#include "bridge/Promora.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ScrollView.h"
#include "engine/Tweens.h"
#include "screens/Assets.h"
#include "screens/IconAdSlot.h"
#include "screens/LevelCard.h"
#include "state/Layout.h"
#include "state/Levels.h"
#include "state/Sounds.h"

namespace cookplay {
namespace {

constexpr double contentHeight = 820;
constexpr double indicatorLowest = 215;
constexpr double indicatorHighest = 569;
constexpr double shortestDrag = 10;

// In the list's content.
Point slotPosition(int slot) {
  constexpr int columns = 3;
  // Slot 5 is column 1 of row 1, so it lies at (427, 406).
  const int column = (slot - 1) % columns;
  const int row = (slot - 1) / columns;
  return {140.0 + 287 * column, 682.0 - 276 * row};
}

}  // namespace

LevelGrid::LevelGrid() {
  Promora::hideBannerAds();
  Promora::hideIconAd();
  Promora::removePromoraRewardListener();
  // Has to come before the list, whose badges look at the counts once, as they are made.
  loadPlayCounts();

  gameLayer = add<Layer>({.scale = layoutScale()});
  addBoard();
  addList();
  moreGamesButton = addSideButton(art::moreGamesButton, {.at = design(61, 74), .z = 100, .scale = designScale(1, 1)});
  videoButton = addSideButton(art::videoButton,
                              {.at = design(61, 74) + Point{0, 110}, .z = 12, .scale = Scale{layoutScale(), 1}});
}

void LevelGrid::addBoard() {
  gameLayer->add<Sprite>({.at = design(512, 384), .scale = designScale(1, 1)}, art::levelsBackdrop);
  board = gameLayer->add<Sprite>({.at = design(579, 384), .scale = designScale(0.85, 1)}, "popup_New_tovin.png");
  gameLayer->add<Sprite>({.at = design(971, 397) - Point{20, 10}, .scale = 0.85 * layoutScale()},
                         "scrool_base_New_tovin.png");
  scrollIndicator = gameLayer->add<Sprite>({.at = design(971, indicatorHighest) - Point{20, 0}, .scale = layoutScale()},
                                           "scrool_use_New_tovin.png");
}

// The list opens on its bottom row and rolls to the top, which shows that it scrolls.
void LevelGrid::addList() {
  const auto [width, height] = board->size();
  levelList = board->add<ScrollView>({.at = {65, 50}},
                                     ScrollView::Direction::Vertical,
                                     Size{width, height - 150},
                                     Size{width, contentHeight});
  // Touches have to reach this layer too, because touchEnded picks the dish.
  levelList->setSwallowsTouches(false);
  for (int level = 1; level <= MaxLevel; ++level) {
    // Indexed by level, so entry 0 stays null and the loops start at 1.
    levelThumbs[level] =
        levelList->content()->add<ButtonSprite>({.at = slotPosition(level), .scale = 0.85}, levelPicture(level));
    newBadge(*levelThumbs[level], level, {65, 230});
  }
  levelList->run(wait(0.3s), [this] { levelList->scrollTo(1s, levelList->farOffset()); });
  schedule(0.1s, [this] { BtnUpdate(); });
}

Sprite* LevelGrid::addSideButton(std::string_view picture, const Placement& placement) {
  auto* const button = gameLayer->add<ButtonSprite>(placement, picture);
  idleChoices.push_back({button});
  return button;
}

void LevelGrid::finishSetUp() {
  auto* const iconAdSlot = add<IconAdSlot>({.at = design(86000, 79100), .z = 300});
  iconAdSlot->showAdAt(design(86, 650));
  idleChoices.push_back({iconAdSlot, IdleMotion::Pulse});
  // The wiggle gets the list as it stands, so the side buttons have to be added before this.
  UIBtnRandomScale(*this, idleChoices);
  engine().setInputEnabled(true);
}

// Only the place changes. The picture keeps its entry under the level, so a tap still opens the
// right dish.
void LevelGrid::moveToSlot(int level, int slot) { levelThumbs[level]->setPosition(slotPosition(slot)); }

void LevelGrid::BtnUpdate() {
  // Halfway up gives 0.5 and a height of 392 before layout. The clamp holds the indicator on its
  // track when the list is pulled past an end.
  const double towardsTop = std::clamp(levelList->contentOffset().y / levelList->farOffset().y, 0.0, 1.0);
  scrollIndicator->setPosition(
      {scrollIndicator->position().x, layoutY(std::lerp(indicatorLowest, indicatorHighest, towardsTop))});
}

bool LevelGrid::presses(const Sprite& button, Point world) {
  if (!button.isUnder(world)) return false;
  play(sfx::gridTap);
  return true;
}

TouchClaim LevelGrid::touchBegan(Point world) {
  // Kept in this layer's units, the same as in touchEnded, so that the two can be compared.
  touchStart = fromWorld(world);
  if (presses(*moreGamesButton, world)) Promora::showMoreApps();
  if (presses(*videoButton, world)) {
    AdSponsor::showVideoSponsorAds();
  } else {
    pressOwnButtonAt(world);
  }
  return TouchClaim::Claim;
}

// The awning above the list's window counts as well: a dish that is half under it can be tapped there.
bool LevelGrid::isOnList(Point world) const {
  const Rect list{levelList->position(), levelList->content()->size()};
  return list.contains(board->fromWorld(world)) && board->isUnder(world);
}

// Where the host has put two levels in one slot, both are counted, and the later one opens.
void LevelGrid::touchEnded(Point world) {
  // A touch that ends 10 units or more from its start was a scroll and opens nothing.
  if (distance(fromWorld(world), touchStart) >= shortestDrag || !isOnList(world)) return;
  for (int level = 1; level <= MaxLevel; ++level) {
    if (!levelThumbs[level]->isUnder(world)) continue;
    state().WhichLevel = level;
    recordLevelPlay(level);
    // The count is flushed before the next scene opens.
    engine().store().flush();
    levelChosen();
    OpenLevels();
  }
}

void LevelGrid::OnButtonClick(int level) {
  // The first call leaves the flag set, so later ones return here without counting or opening
  // anything.
  if (std::exchange(buttonClicked, true)) return;
  state().WhichLevel = level;
  recordLevelPlay(level);
  resetActivityProgress();
  OpenLevels();
}

void LevelGrid::OpenLevels() {
  Promora::hideIconAd();
  Promora::showInterstitialAds();
  Promora::showBannerAdsTop();
  openActivityScene();
}

}  // namespace cookplay
