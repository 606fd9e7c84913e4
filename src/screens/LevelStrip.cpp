/*
 * Fills a sideways scroll view with one button per level, ordered by the stored play counts, and
 * reports the first click through onChoice. The counts are loaded first, since both the order and
 * the badges depend on them.
 */
#include "screens/LevelStrip.h"

#include <utility>

#include "engine/Button.h"
#include "screens/LevelCard.h"
#include "state/Layout.h"
#include "state/Levels.h"

namespace cookplay {
namespace {

constexpr Size contentSize{1829, 500};

// Slots count from 0 here: slot 2 lies at layoutX(664).
Point stripSlot(int slot) { return {layoutX(150 + 257 * slot), 125}; }

}  // namespace

LevelStrip* LevelStrip::addTo(Node& gameLayer, const Layout& layout, std::function<void(int level)> onChoice) {
  const Point centre = design(512, 384) + Point{0, layout.offset};
  return gameLayer.add<LevelStrip>({.at = centre, .scale = layoutScale(), .anchor = Point{0.5, 0.5}},
                                   layout,
                                   std::move(onChoice));
}

LevelStrip::LevelStrip(const Layout& layout, std::function<void(int level)> onChoice)
    : ScrollView(Direction::Horizontal, {layout.viewWidth, contentSize.height}, contentSize),
      onChoice(std::move(onChoice)) {
  loadPlayCounts();
  const LevelOrder order = orderLevelsByPlayCount();
  for (int slot = 0; slot < MaxLevel; ++slot) addDish(order[slot], slot, layout.buttonScale);
}

void LevelStrip::addDish(int level, int slot, double scale) {
  auto* const button =
      content()->add<Button>({.at = stripSlot(slot), .scale = scale * layoutScale()}, levelPicture(level));
  newBadge(*button, level, {button->size().width / 2 - 70, button->size().height - 20});
  button->onRelease = [this, level] {
    // The flag belongs to the strip, so a click on one dish also silences the others.
    if (!std::exchange(stripTapped, true)) onChoice(level);
  };
}

}  // namespace cookplay
