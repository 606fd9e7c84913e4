#include "activities/springroll/Food.h"

#include <algorithm>

namespace cookplay::springroll {

Rolls addDishRolls(Sprite& smallDish, int opacity) {
  Rolls rolls{};
  std::ranges::transform(placesOnDish, rolls.begin(), [&](Point place) {
    return smallDish.add<Sprite>({.at = place, .scale = rollScale, .opacity = opacity}, rawRoll);
  });
  return rolls;
}

Sprite* addDishFilling(Sprite& smallDish, Scale scale) {
  return smallDish.add<Sprite>({.at = {110, 70}, .scale = scale}, "p1_srv_small_dish_masala.png");
}

Sprite* addSpoonFilling(Sprite& doneSpoon) {
  return doneSpoon.add<Sprite>({.at = {55, 45}, .opacity = transparent}, "p1_srv_done_spoon_masala.png");
}

}  // namespace cookplay::springroll
