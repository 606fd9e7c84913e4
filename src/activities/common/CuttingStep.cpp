/*
 * Leads from cut to cut by chaining actions: the end of a stroke prepares the next line and knife
 * and then offers the next tap, and after the third cut the dish slides in and the block itself is
 * to be dragged. A hit swaps the block for six sprites that have lain hidden at the dish's place
 * from the start, and the step finishes. The first two taps share one knife, so the order of the
 * offers decides which cut is made.
 */
#include "activities/common/CuttingStep.h"

#include <array>

#include "activities/frame/DragTool.h"
#include "activities/frame/Tap.h"
#include "engine/AssetFolder.h"

namespace cookplay {
namespace {

constexpr double blockSpot = 20;  // The hit square on the middle of the carried block.

class CuttingStep final : public Step {
 public:
  CuttingStep(ActivityView& view, const Cutting& cutting) : Step(view), cutting(cutting) {
    const Seconds slide = cutting.slideTime;
    // With a slide of 0.5 s the board arrives at 1.5 s and the knife at 2 s; the hint is due at
    // 2.01 s and input opens at 2.1 s.
    const Seconds knifeArrival = 1s + 2 * slide;
    holdInput(knifeArrival + 0.1s);
    board->run(wait(1s), slideIn(slide));
    block->run(wait(1s), glideIn(slide));
    cutLine->run(wait(1.8s), fadeIn(0.5s));
    knife->run(wait(1s + slide), slideIn(slide));
    inviteCut(firstCut, *knife, knifeArrival + 0.01s);
  }

 private:
  void inviteCut(Tap& cut, const Sprite& blade, Seconds hintDelay) {
    offer(cut);
    hintTap(hintDelay, hintPointOf(blade));
  }

  // A knife is drawn along its line and vanishes, and leaves the block with that many cuts.
  Action stroke(Sprite& line, Point end, int cuts) {
    // The knife ends transparent, so a caller must fade it in again or park it. Cut 1 shows
    // picture 2, since picture 1 is the uncut block.
    return sequence(
        sound("knife_cut.mp3"),
        [&line] { line.setOpacity(transparent); },
        moveTo(0.5s, end),
        fadeOut(0.2s),
        [this, cuts] { block->setPicture(numbered(cutting.blockPictures, cuts + 1)); });
  }

  void cutFirstSlice() {
    knife->run(
        stroke(*cutLine, design(427, 258), 1),
        [this] {
          // Line and knife are both transparent by now, so neither is seen to jump to the place of
          // the second cut.
          cutLine->setPosition(design(402, 415) + Point{18, 0});
          cutLine->setOpacity(opaque);
        },
        placeAt(design(451, 405)),
        fadeIn(0.2s),
        [this] { inviteCut(secondCut, *knife, 0s); });
  }

  void cutSecondSlice() {
    knife->run(stroke(*cutLine, design(477, 258), 2), park(), [this] {
      cutLine2->setScale(layoutScale());
      // The hold outlasts the 0.2 s fade, so the second knife takes no tap while it is still half
      // visible.
      holdInput(0.3s);
      knife2->run(fadeIn(0.2s));
      inviteCut(thirdCut, *knife2, 0.21s);
    });
  }

  void cutAcross() {
    knife2->run(stroke(*cutLine2, design(583, 432), 3), park(), [this] {
      holdInput(0.8s);
      dish->run(slideIn(0.7s));
      cutBlock.invite(0.71s);
    });
  }

  void putOnDish() {
    cutBlock.run(
        placeAt(dish->position() + Point{0, 60}),
        together(moveTo(0.5s, dish->position()), scaleTo(0.5s, 0.7 * layoutScale())),
        fadeOut(0s),
        [this] {
          // The block was hidden in the action just before, so the pieces take its place at once.
          for (Sprite* piece : dishPieces) piece->setOpacity(opaque);
          ToolComplete_Par(dish->position());
        },
        wait(1s),
        [this] { finishStep(); });
  }

  // The hand ends where the finger holds the block once the block's hit square lies in the middle of the dish's.
  Point dropHint() const {
    // With a drop spot of 60 by 40 the block's target lies 20 to the right of the dish's middle
    // and 10 above it. Taking off the grip then gives the finger's place.
    const Point onSpot =
        cuttingDishPlace() + Point{cutting.dropSpot.width - blockSpot, cutting.dropSpot.height - blockSpot} * 0.5;
    return onSpot - blockGrip + design(fingertipToHand);
  }

  std::array<Sprite*, cutPieceCount> addDishPieces() {
    std::array<Sprite*, cutPieceCount> pieces{};
    for (int n = 0; n < cutPieceCount; ++n) {
      pieces[n] = addProp(numbered(cutting.piecePictures, n + 1), {.at = cutPiecePlace(n), .opacity = transparent});
    }
    return pieces;
  }

  Cutting cutting;
  // Must stay above `cutBlock`, whose initialiser reads it both directly and through `dropHint`.
  Point blockGrip = design(0, 60);

  Sprite* board = addProp("fc_p0_board.png", {.at = offLeft(design(380, 395))});
  Sprite* block = addProp(numbered(cutting.blockPictures, 1), {.at = offLeft(design(370, 415)), .z = 2});
  Sprite* cutLine =
      addProp("fc_p0_tofu_line.png", {.at = design(335, 415) + Point{33, 0}, .z = 2, .opacity = transparent});
  Sprite* cutLine2 = addProp("fc_p0_tofu_line2.png", {.at = design(368, 410), .z = 2, .scale = 0});
  Sprite* knife = addProp("fc_p0_knife.png", {.at = offRight(design(397, 402)), .z = 3});
  Sprite* knife2 = addProp("fc_p0_knife2.png", {.at = design(395, 432), .z = 3, .opacity = transparent});
  Sprite* dish = addProp("fc_p0_dish.png", {.at = offRight(cuttingDishPlace())});
  std::array<Sprite*, cutPieceCount> dishPieces = addDishPieces();

  Tap firstCut{*this, {.node = knife, .onTap = [this] { cutFirstSlice(); }}};
  Tap secondCut{*this, {.node = knife, .onTap = [this] { cutSecondSlice(); }}};
  Tap thirdCut{*this, {.node = knife2, .onTap = [this] { cutAcross(); }}};
  DragTool cutBlock{
      *this,
      {.sprite = block,
       .grip = blockGrip,
       .hintTarget = dropHint(),
       .hits = [this](Point) { return spotOn(*block, blockSpot).intersects(spotOn(*dish, cutting.dropSpot)); },
       .onHit = [this] { putOnDish(); }}};
};

}  // namespace

std::unique_ptr<Step> makeCuttingStep(ActivityView& view, const Cutting& cutting) {
  return std::make_unique<CuttingStep>(view, cutting);
}

Point cuttingDishPlace() { return design(705, 490); }

Point cutPiecePlace(int piece) {
  // The upper row comes first, so the lower one is drawn over it. `at` throws for a piece outside
  // 0 to 5.
  constexpr std::array<Point, cutPieceCount> places{
      {{657, 510}, {702, 515}, {749, 516}, {671, 479}, {710, 485}, {757, 486}}};
  return design(places.at(piece)) - Point{7, 0};
}

}  // namespace cookplay
