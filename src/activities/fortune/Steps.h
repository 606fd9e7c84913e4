// The fortune cookies' own steps, each in the file of its name, and what one step hands on to the next.
#pragma once

#include <memory>
#include <string_view>

#include "activities/frame/ActivityView.h"

namespace cookplay::fortune {

inline constexpr int cookieCount = 6;
inline constexpr std::string_view butterPieces = "fc_p0_dish_piece_%d.png";
inline constexpr std::string_view bakedCookie = "fc_p4_tray_FortuneCookie_2.png";

// Cookies lie in two rows of three, and count from 0 at the back left. The spacing leads to the right and to the front.
inline Point placeInRows(int cookie, Point first, Size spacing) {
  const int column = cookie % 3;
  const int row = cookie / 3;
  return first + Point{column * spacing.width, -row * spacing.height};
}

std::unique_ptr<Step> makeMixingStep(ActivityView& view);
std::unique_ptr<Step> makeFoldingStep(ActivityView& view);
std::unique_ptr<Step> makeOvenStep(ActivityView& view);
std::unique_ptr<Step> makeEatingStep(ActivityView& view);

}  // namespace cookplay::fortune
