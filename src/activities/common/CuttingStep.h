// The cutting step of the rice and of the fortune cookies: three taps on the knife cut a block into six pieces, which
// are then carried from the board to a dish.
#pragma once

#include <memory>
#include <string_view>

#include "activities/frame/ActivityView.h"

namespace cookplay {

inline constexpr int cutPieceCount = 6;

// How one dish's cutting differs from another's.
struct Cutting {
  std::string_view blockPictures = {};  // A pattern for `numbered`: 1 is the whole block, and each cut adds one.
  std::string_view piecePictures = {};  // A pattern for `numbered`, from 1.
  Seconds slideTime = {};               // Of the board, and then of the knife.
  Size dropSpot = {};                   // On the middle of the dish.
};

std::unique_ptr<Step> makeCuttingStep(ActivityView& view, const Cutting& cutting);

// Where the dish stands, and where each piece lies on it. Pieces count from 0, in drawing order.
Point cuttingDishPlace();
Point cutPiecePlace(int piece);

}  // namespace cookplay
