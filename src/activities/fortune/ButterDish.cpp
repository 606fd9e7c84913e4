#include "activities/fortune/ButterDish.h"

#include <array>

#include "activities/common/CuttingStep.h"
#include "activities/fortune/Steps.h"

namespace cookplay::fortune {
namespace {

constexpr std::string_view loosePiece = "fc_p1_bowlcheese.png";
constexpr Point dishShift{117, -110};  // From where it stood beside the cutting board.
constexpr std::array<Point, cutPieceCount> placesInBowl{
    {{91, 173}, {162, 202}, {249, 200}, {221, 165}, {150, 157}, {270, 157}}};

}  // namespace

ButterDish::ButterDish(Step& step, MixingBowl& bowl, Closure onEmpty)
    : step(step),
      bowl(bowl),
      onEmpty(std::move(onEmpty)),
      dish(step.addProp("fc_p0_dish.png", {.at = offRight(cuttingDishPlace() + dishShift)})),
      pieceMove(step.addProp(loosePiece, {.at = ParkedPosition, .z = 20})) {
  for (int piece = 0; piece < cutPieceCount; ++piece) addPiece(piece);
}

void ButterDish::addPiece(int piece) {
  Sprite* onDish = step.addProp(numbered(butterPieces, piece + 1), {.at = offRight(cutPiecePlace(piece) + dishShift)});
  dishPieces.push_back(onDish);
  bowlPieces.push_back(bowl.addContents(loosePiece, {.at = placesInBowl.at(piece), .opacity = transparent}));
  // A deque keeps its elements in place as it grows, so tools already made are not moved.
  tools.emplace_back(
      step,
      DragTool::Setup{.sprite = onDish,
                      .standIn = pieceMove,
                      .grip = design(0, 60),
                      .canPick = [onDish] { return onDish->isVisible(); },
                      .hits = [this](Point) { return pieceMove->box().intersects(spotAt(overBowl(), 50)); },
                      .onHit = [this] { dropIntoBowl(); },
                      .onReturn = [this] { step.hint(0s, hintPointOf(*dish), bowl.hintTarget()); }});
}

void ButterDish::bringIn() {
  step.holdInput(1s);
  dish->run(slideIn(0.8s));
  for (Sprite* piece : dishPieces) piece->run(glideIn(0.8s));
  step.offerAll(tools);
  // The hint comes just after the 0.8 seconds in which dish and pieces arrive.
  step.hint(0.81s, hintPointOf(*dish), overBowl());
}

Point ButterDish::overBowl() const { return bowl.sprite().position() + design(10, 30); }

void ButterDish::dropIntoBowl() {
  pieceMove->run(moveTo(0.3s, overBowl()),
                 together(fadeOut(0.2s), moveTo(0.2s, overBowl() - design(0, 30))),
                 park(),
                 fadeIn(0s),
                 [this] { OnPieceAdded(); });
}

void ButterDish::OnPieceAdded() {
  // Places fill in order of arrival: the first piece dropped takes place 0, whichever one was
  // picked.
  bowlPieces.at(biteCount)->setOpacity(opaque);
  play(sfx::put);
  step.ToolComplete_Par(bowl.sprite().position());
  if (++biteCount < cutPieceCount) {
    step.offerAll(tools);
  } else {
    dish->run(slideOut());
    onEmpty();
  }
}

}  // namespace cookplay::fortune
