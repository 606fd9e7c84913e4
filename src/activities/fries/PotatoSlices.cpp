/*
 * Follows a knife over the strips by giving each one a state. A new stroke turns an uncut strip to
 * Started at its top, and reaching the bottom of the strip started last turns it to Cut and swaps
 * it for a piece on the board. Undoing returns started strips to Uncut and leaves cut ones alone.
 * All strips begin transparent, so showUncut() has to run before they can be seen.
 */
#include "activities/fries/PotatoSlices.h"

#include <algorithm>
#include <utility>

namespace cookplay::fries {
namespace {

Rect endOf(const Sprite& slice, double y) { return {{slice.box().centre().x, y}, designSize(10, 10)}; }
Rect topOf(const Sprite& slice) { return endOf(slice, slice.box().top()); }
Rect bottomOf(const Sprite& slice) { return endOf(slice, slice.box().bottom()); }

}  // namespace

PotatoSlices::PotatoSlices(Step& step) {
  const std::array slicePlaces{design(401, 435), design(449, 437), design(502, 437), design(545, 436)};
  const std::array piecePlaces{design(674, 394), design(701, 361), design(629, 381), design(678, 341)};
  for (int index = 0; index < count; ++index) {
    // The z falls from 4 for the first strip to 1 for the last, so each strip lies over the next.
    potatoSlices[index].sprite = step.addProp(numbered("potato_leavesset_%d.png", index + 1),
                                              {.at = slicePlaces[index], .z = count - index, .opacity = transparent});
    // The waste's own picture is blank, since it also serves as every probe and grip.
    cutPieces[index] = step.addProp("Potato_Waste.png", {.at = piecePlaces[index], .visible = false});
    addCentred(*cutPieces[index], numbered("potato_peel_%d.png", index + 1));
  }
}

void PotatoSlices::showUncut() {
  for (Slice& slice : potatoSlices) {
    slice.state = CutState::Uncut;
    slice.sprite->setOpacity(opaque);
  }
  for (Sprite* piece : cutPieces) piece->setVisible(false);
  cutSlice = nullptr;
  cutCount = 0;
}

Point PotatoSlices::cutStart() const { return topOf(*potatoSlices[2].sprite).origin; }

bool PotatoSlices::startCutAt(const Rect& edge) {
  for (Slice& slice : potatoSlices) {
    // A second strip can start while another is under way. The earlier one then stays Started,
    // which is what isStrokeSideways() looks for.
    if (slice.state != CutState::Uncut || !topOf(*slice.sprite).intersects(edge)) continue;
    slice.state = CutState::Started;
    cutSlice = &slice;
    break;
  }
  return cutSlice != nullptr;
}

const Sprite* PotatoSlices::finishCutAt(const Rect& edge) {
  if (!cutSlice || !bottomOf(*cutSlice->sprite).intersects(edge)) return nullptr;
  cutSlice->state = CutState::Cut;
  cutSlice->sprite->setOpacity(transparent);
  // Pieces appear in the order of cutting, not by strip: if the third strip is cut first, piece 0
  // shows.
  cutPieces[cutCount++]->setVisible(true);
  return std::exchange(cutSlice, nullptr)->sprite;
}

bool PotatoSlices::isStrokeSideways() const {
  const auto bothStarted = [](const Slice& left, const Slice& right) {
    return left.state == CutState::Started && right.state == CutState::Started;
  };
  // Only neighbours count: strips 0 and 1 both started give true, strips 0 and 2 alone give false.
  return std::ranges::adjacent_find(potatoSlices, bothStarted) != potatoSlices.end();
}

void PotatoSlices::undoStartedCuts() {
  for (Slice& slice : potatoSlices) {
    if (slice.state == CutState::Started) slice.state = CutState::Uncut;
  }
  cutSlice = nullptr;
}

}  // namespace cookplay::fries
