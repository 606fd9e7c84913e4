/*
 * Puts one raw roll at each of `placesOnDish` and returns them in that order, so index 0 lies
 * furthest back.
 */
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

}  // namespace cookplay::springroll
