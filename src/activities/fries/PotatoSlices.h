// The four strips of peel on the potato's upper face, and the pieces that they leave on the board. A strip is cut by a
// stroke from its top to its bottom. The sprites belong to the step's view.
#pragma once

#include <array>

#include "activities/frame/Step.h"

namespace cookplay::fries {

class PotatoSlices {
 public:
  explicit PotatoSlices(Step& step);

  // A whole face: all four strips, and no pieces.
  void showUncut();

  // Starts the cut of a strip whose top the knife's edge is on. True while any cut is under way.
  bool startCutAt(const Rect& edge);
  // Finishes that cut if the edge is on the strip's bottom. Returns the strip that came off, or null.
  const Sprite* finishCutAt(const Rect& edge);
  // Whether cuts have been started on two strips side by side.
  bool isStrokeSideways() const;
  void undoStartedCuts();

  bool areAllCut() const { return cutCount == count; }
  // Where the knife's edge starts the cut of the strip that the hint leads to.
  Point cutStart() const;

 private:
  static constexpr int count = 4;

  enum class CutState { Uncut, Started, Cut };

  struct Slice {
    Sprite* sprite = nullptr;
    CutState state = CutState::Uncut;
  };

  std::array<Slice, count> potatoSlices;
  std::array<Sprite*, count> cutPieces{};
  Slice* cutSlice = nullptr;  // The one that was started last.
  int cutCount = 0;
};

}  // namespace cookplay::fries
