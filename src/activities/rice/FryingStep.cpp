// The tofu slides from its dish into the oil, fries against the timer, and is lifted out in two batches.
#include <algorithm>
#include <array>
#include <span>

#include "activities/common/CuttingStep.h"
#include "activities/common/ServingSpoon.h"
#include "activities/common/TimedFrying.h"
#include "activities/rice/Steps.h"

namespace cookplay::rice {
namespace {

using Pieces = std::array<Sprite*, cutPieceCount>;
using Places = std::array<Point, cutPieceCount>;  // On the drawing board.

constexpr int batchCount = 2;
// The pieces must divide evenly, or the last ones would belong to no batch. Six pieces make
// batches of three: 0 to 2 and 3 to 5.
constexpr int batchSize = cutPieceCount / batchCount;
constexpr std::string_view friedTofuPictures = "rv_p3_dish_piece_fried_%d.png";
constexpr Point dishGrip{-710, -430};  // To the corner of the dish's layer.

constexpr Places inOil{{{227, 490}, {301, 526}, {393, 515}, {273, 433}, {336, 456}, {414, 448}}};
constexpr Places onTippedDish{{{399, 552}, {414, 592}, {439, 634}, {435, 538}, {457, 580}, {478, 622}}};

// The pieces count from 0 and the pictures from 1.
void showFried(const Pieces& pieces) {
  for (int n = 0; n < cutPieceCount; ++n) pieces[n]->setPicture(numbered(friedTofuPictures, n + 1));
}

// A piece of tofu is drawn by separate sprites on the dish, in the air, in the oil and on the
// spoon, and it moves on by one being hidden as another is shown. The first three share an index.
// The raw tofu is tipped in, fried, and then goes round scoop(), drop() and countDrop() until both
// batches are back.
class FryingStep final : public Step {
 public:
  explicit FryingStep(ActivityView& view) : Step(view) {
    holdInput(1.9s);
    dishLayer->run(wait(1s), slideIn(slideTime));
    rawTofu.invite(1.8s);
  }

 private:
  void tipIntoOil() {
    const Tilt tilt{.upright = design(477, 455) + dishGrip,
                    .tipped = design(645, 450) + dishGrip,
                    .approachTime = 0.5s};
    // dropPieces() only starts the sprites' own actions, so the wait has to cover them: the sixth
    // piece begins at 5 * 0.8 = 4 s and is in the oil at 4.9 s, within the 5 s. The dish stays
    // away while the tofu fries, then slides back as the skimmer comes in, and only after that is
    // the skimmer offered.
    rawTofu.run(
        tipOver(tilt),
        [this] { dropPieces(); },
        wait(5s),
        tipBack(tilt),
        rawTofu.flyHome(),
        rawTofu.leave(),
        [this] { startFrying(); },
        wait(TimedFrying::duration),
        [this] { skimmer.sprite().run(slideIn(slideTime)); },
        slideTo(slideTime, {}),
        [this] { skimmer.invite(); });
  }

  // The pieces go one after another. A fall takes 0.4 + 0.3 + 0.1 = 0.8 s, which is fallTime, so
  // the piece in the oil appears just as the falling one has faded. If either changes, the other
  // must too.
  void dropPieces() {
    constexpr Seconds fallTime = 0.8s;
    for (int n = 0; n < cutPieceCount; ++n) {
      const Seconds turn = n * fallTime;
      const Point place = kadaiPieces[n]->position();
      dishPieces[n]->run(wait(turn), fadeOut(0s));
      fallingPieces[n]->run(wait(turn),
                            fadeIn(0s),
                            moveTo(0.4s, place + Point{0, 50}),
                            moveTo(0.3s, place),
                            fadeOut(0.1s));
      kadaiPieces[n]->run(wait(turn + fallTime), sound("waterSplash.mp3"), fadeIn(0.1s));
    }
  }

  // The dish's pieces are transparent by now, so they can turn fried at once, ready for drop() to
  // fade them in. Those in the oil are in view and change when the timer calls back.
  void startFrying() {
    showFried(dishPieces);
    frying.start(kadaiPieces, [this] { showFried(kadaiPieces); });
  }

  // Opacity tells which pieces are still in the oil; scoop() makes the lifted ones transparent, so
  // an emptied place no longer counts.
  bool meetsTofu(const Rect& probe) const {
    return std::ranges::any_of(kadaiPieces, [&](const Sprite* piece) {
      return piece->opacity() == opaque && piece->box().intersects(probe);
    });
  }

  // The middle of a piece that is still in the oil.
  Point tofuToLift() const {
    const auto found =
        std::ranges::find_if(kadaiPieces, [](const Sprite* piece) { return piece->opacity() == opaque; });
    return found == kadaiPieces.end() ? overOil : (*found)->box().centre();
  }

  // The batches come out in their order, whichever piece the skimmer has met.
  std::span<Sprite* const> batchOf(const Pieces& pieces) const {
    // dropCount is 0 for the first batch and 1 for the second, giving pieces 0 to 2 and 3 to 5. It
    // must be below batchCount here, and it rises only after a drop, so scoop() and drop() mean
    // the same batch.
    const int first = dropCount * batchSize;
    return std::span(pieces).subspan(first, batchSize);
  }

  void scoop() {
    const auto takeBatch = [this] {
      for (Sprite* piece : batchOf(kadaiPieces)) piece->setOpacity(transparent);
      for (Sprite* piece : batchOf(spoonPieces)) piece->setOpacity(opaque);
    };
    skimmer.tool().run(ServingSpoon::moveAsIfHeldAt(design(563, 610)), ServingSpoon::dip(takeBatch), [this] {
      skimmer.invite();
    });
  }

  void drop() {
    const auto leaveBatch = [this] {
      for (Sprite* piece : batchOf(dishPieces)) piece->run(fadeIn(0.2s));
      for (Sprite* piece : batchOf(spoonPieces)) piece->run(fadeOut(0.2s));
      ToolComplete_Par(dish->position());
    };
    // The wait outlasts the 0.2 s fades, so the spoon is empty to the eye before it is offered
    // again.
    skimmer.tool().run(ServingSpoon::moveToDish(), leaveBatch, wait(0.21s), [this] { countDrop(); });
  }

  void countDrop() {
    if (++dropCount < batchCount) {
      skimmer.invite();
      return;
    }
    // Reached only with the last batch down; until then the pan goes on frying.
    frying.stop();
    skimmer.tool().run(slideOut(), wait(1s), [this] { finishStep(); });
  }

  Pieces addHiddenPieces(const Places& places, int z) {
    Pieces pieces{};
    for (int n = 0; n < cutPieceCount; ++n) {
      const Point place = design(places[n]);
      pieces[n] = addProp(numbered(rawTofuPictures, n + 1), {.at = place, .z = z, .opacity = transparent});
    }
    return pieces;
  }

  // The pieces are children of the layer, like the dish, so they travel with it but need the
  // layout scale themselves.
  Pieces addDishPieces() {
    Pieces pieces{};
    for (int n = 0; n < cutPieceCount; ++n) {
      pieces[n] =
          dishLayer->add<Sprite>({.at = cutPiecePlace(n), .scale = layoutScale()}, numbered(rawTofuPictures, n + 1));
    }
    return pieces;
  }

  // The two batches look alike.
  Pieces addSpoonPieces() {
    const std::array places{design(25, 50), design(69, 65), design(60, 40)};
    Pieces pieces{};
    for (int n = 0; n < cutPieceCount; ++n) {
      // Piece 4 takes place 1 and picture 2, just as piece 1 does.
      const int inBatch = n % batchSize;
      pieces[n] = skimmer.sprite().add<Sprite>({.at = places[inBatch], .opacity = transparent},
                                               numbered(friedTofuPictures, inBatch + 1));
    }
    return pieces;
  }

  // Order matters below: overOil reads the pan, the raw tofu's tool reads overOil and the dish,
  // and the spoon's pieces are hung on the skimmer's sprite.
  FryingPan pan{*this};
  const Point overOil = pan.kadaiFront->position() + design(10, 30);
  Pieces kadaiPieces = addHiddenPieces(inOil, FryingPan::inOil);
  Pieces fallingPieces = addHiddenPieces(onTippedDish, 5);

  Node* dishLayer = view().add<Layer>({.at = offRight({}), .z = 4});
  Sprite* dish = dishLayer->add<Sprite>({.at = cuttingDishPlace(), .scale = layoutScale()}, "fc_p0_dish.png");
  Pieces dishPieces = addDishPieces();

  DragTool rawTofu{*this,
                   {.sprite = dish,
                    .group = dishLayer,
                    .grip = dishGrip,
                    .hintTarget = overOil,
                    .hits = [this](Point touch) { return spotAt(touch, 50).intersects(spotAt(overOil, 50)); },
                    .onHit = [this] { tipIntoOil(); }}};

  ServingSpoon skimmer{
      *this,
      {.source = {.isReached = [this](const Rect& probe) { return meetsTofu(probe); },
                  .bowlTarget = [this] { return tofuToLift(); },
                  .onReached = [this] { scoop(); }},
       .destination = {.isReached = [this](const Rect& probe) { return probe.intersects(dish->box()); },
                       .bowlTarget = [this] { return dish->position(); },
                       .onReached = [this] { drop(); }}}};
  Pieces spoonPieces = addSpoonPieces();

  TimedFrying frying{*this, pan};
  int dropCount = 0;  // The batches that are back on the dish.
};

}  // namespace

std::unique_ptr<Step> makeFryingStep(ActivityView& view) { return std::make_unique<FryingStep>(view); }

}  // namespace cookplay::rice
