/*
 * Builds a level's picture name and its badge from the level number.
 */
#include "screens/LevelCard.h"

#include "engine/AssetFolder.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"
#include "state/SharedState.h"

namespace cookplay {

std::string levelPicture(int level) { return numbered("level_screen_%d_New_tovin.png", level); }

void newBadge(Node& picture, int level, Point point) {
  const auto twinkle = frames("New_%d_tovin_tovin.png", 1, 3);
  // A played level gets the badge too, merely hidden, and a later change of the count does not
  // reach it.
  auto* const badge = picture.add<Sprite>({.at = point, .visible = state().LevelValue[level] < 1}, twinkle.front());
  badge->run(forever(animate(0.16s, twinkle)));
}

}  // namespace cookplay
