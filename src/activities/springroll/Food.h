// The food that is handed on from one step to the next: the filling, and the three rolls. What is added here belongs to
// the dish that it lies on.
#pragma once

#include <array>
#include <string_view>

#include "activities/common/WokServing.h"
#include "engine/Sprite.h"

namespace cookplay::springroll {

inline constexpr int rollCount = 3;
using Rolls = std::array<Sprite*, rollCount>;

inline constexpr std::string_view rawRoll = "p2_srv_wrapper_ani_12.png";
inline constexpr std::string_view friedRoll = "p2_srv_wrapper_ani_11.png";

// Once it has left the wrapper's place, a roll is shown at this scale.
inline constexpr double rollScale = 0.6;

// In the small dish's own space, from the back to the front.
inline constexpr std::array<Point, rollCount> placesOnDish{{{106, 102}, {109, 68}, {113, 36}}};

// Raw ones.
Rolls addDishRolls(Sprite& smallDish, int opacity);

inline constexpr WokServing::Load dishFilling{"p1_srv_small_dish_masala.png", {110, 70}};
inline constexpr WokServing::Load spoonFilling{"p1_srv_done_spoon_masala.png", {55, 45}};

}  // namespace cookplay::springroll
