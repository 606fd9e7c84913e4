// The three rolls are tipped into the oil and fry there until the timer is full. Then they are lifted out one by one.
#include <algorithm>

#include "activities/common/ServingSpoon.h"
#include "activities/common/TimedFrying.h"
#include "activities/springroll/Food.h"
#include "activities/springroll/Steps.h"

namespace cookplay::springroll {
namespace {

constexpr Seconds dishTime = 0.5s;    // For each of the dish's moves.
constexpr Seconds tumbleTime = 0.8s;  // For one roll, from the dish into the oil.

// Control passes along callbacks: the dragged dish reaches the pan and `tipDish` runs, then the
// spoon goes back and forth between `liftRoll` and `unloadRoll` until `OnRollOut` has counted
// three rolls. Each roll has two sprites, one on the dish and one in the oil, and only opacity
// decides which of them is seen.
class FryingStep final : public Step {
 public:
  explicit FryingStep(ActivityView& view) : Step(view) {
    holdInput(1.5s);
    smallDish->run(wait(1s), slideIn());
    rawRolls.invite(1.5s);
  }

 private:
  void tipDish() {
    const Tilt tilt{.upright = design(440, 515), .tipped = design(445, 585), .approachTime = dishTime};
    // `RollsIntoWok` only starts the rolls' own sequences, so the 2.7 s wait has to cover them.
    // The last roll waits 1.6 s, tumbles for 0.8 s and fades for 0.2 s, which ends at 2.6 s. A
    // longer `tumbleTime` needs a longer wait, or the dish would tip back under a moving roll.
    rawRolls.run(
        tipOver(tilt),
        [this] { RollsIntoWok(); },
        wait(2.7s),
        tipBack(tilt),
        rawRolls.flyHome(dishTime),
        slideOut(dishTime),
        [this] { StartFrying(); },
        wait(TimedFrying::duration),
        [this] { spoon.sprite().run(slideIn(dishTime)); },
        slideIn(dishTime),
        [this] { spoon.invite(); });
  }

  // The rolls move in the space of the tipped dish, where left is downhill.
  void RollsIntoWok() {
    // How far each roll swings to the left. The middle one starts at (109, 68) and goes to (-91,
    // 118), (109, 168) and (-91, 108).
    constexpr std::array<double, rollCount> downhill{50, 200, 100};
    for (int roll = 0; roll < rollCount; ++roll) {
      const Point start = placesOnDish.at(roll);
      // Once it is invisible, the roll returns to its place with the fried picture, so
      // `unloadRoll` need only fade it in.
      dishRolls.at(roll)->run(wait(roll * tumbleTime),
                              moveTo(0.3s, start + Point{-downhill.at(roll), 50}),
                              moveTo(0.25s, start + Point{0, 100}),
                              moveTo(0.25s, start + Point{-downhill.at(roll), 40}),
                              fadeOut(0.2s),
                              placeAt(start),
                              setPicture(friedRoll));
      // Starts as the moves of its twin on the dish end: 0.8 s for the first roll, 1.6 s for the
      // second.
      wokRolls.at(roll)->run(wait((roll + 1) * tumbleTime), sound("waterSplash.mp3"), fadeIn(0.2s));
    }
  }

  void StartFrying() {
    frying.start(wokRolls, [this] {
      for (Sprite* roll : wokRolls) roll->setPicture(friedRoll);
    });
  }

  // Of the rolls that are still in the oil, the first that the probe meets becomes the selected one.
  bool selectRollAt(const Rect& probe) {
    // A lifted roll is transparent and therefore skipped. Without a match the index becomes 3,
    // which is past the end, so `selectedIndex` may be used only after a result of true.
    const auto found = std::ranges::find_if(wokRolls, [&probe](const Sprite* roll) {
      return roll->opacity() == opaque && probe.intersects(roll->box());
    });
    selectedIndex = found - wokRolls.begin();
    return found != wokRolls.end();
  }

  // The middle of the first roll that is still in the oil.
  Point rollToLift() const {
    const auto found = std::ranges::find_if(wokRolls, [](const Sprite* roll) { return roll->opacity() == opaque; });
    return found == wokRolls.end() ? pan.kadaiOil->position() : (*found)->box().centre();
  }

  void liftRoll() {
    // One point for each roll in the oil, in the order of `wokRolls`. Each lies about 235 to the
    // right of its roll's place and 92 above it, so a roll that is moved needs its point moved
    // too.
    const std::array liftPoints{design(563, 610), design(500, 548), design(646, 552)};
    spoon.tool().run(ServingSpoon::moveAsIfHeldAt(liftPoints.at(selectedIndex)),
                     ServingSpoon::dip([this] {
                       wokRolls.at(selectedIndex)->setOpacity(transparent);
                       doneSpoonFilling->setOpacity(opaque);
                     }),
                     [this] { spoon.invite(); });
  }

  void unloadRoll() {
    spoon.tool().run(
        ServingSpoon::moveToDish(),
        [this] {
          // The dish fills from the back to the front, whichever roll was lifted. The wait of 0.21
          // s below just outlasts the fades, so the spoon is empty before it is offered again.
          dishRolls.at(biteCount++)->run(fadeIn(0.2s));
          doneSpoonFilling->run(fadeOut(0.2s));
          ToolComplete_Par(smallDish->position());
        },
        wait(0.21s),
        [this] { OnRollOut(); });
  }

  void OnRollOut() {
    if (biteCount < rollCount) {
      spoon.invite();
      return;
    }
    frying.stop();
    spoon.tool().run(slideOut(), [this] { finishStep(); });
  }

  Sprite* addWokRoll(Point place) {
    return addProp(rawRoll,
                   {.at = place, .z = FryingPan::inOil, .scale = rollScale * layoutScale(), .opacity = transparent});
  }

  Point panHintPoint() const { return pan.kadaiFront->position() + design(10, 30); }

  // The order of these members matters, as later ones use earlier ones while they are initialised:
  // `frying` takes the pan, `dishRolls` need the dish, and `doneSpoonFilling` is added to the
  // spoon's sprite.
  FryingPan pan{*this};
  Rolls wokRolls{addWokRoll(design(328, 519)), addWokRoll(design(266, 456)), addWokRoll(design(406, 460))};
  Sprite* smallDish = addSmallDish(*this);
  Rolls dishRolls = addDishRolls(*smallDish, opaque);
  TimedFrying frying{*this, pan};

  DragTool rawRolls{*this,
                    {.sprite = smallDish,
                     .grip = {0, 60},
                     .hintTarget = panHintPoint(),
                     .hits = [this](Point) { return smallDish->box().intersects(pan.kadaiFront->box()); },
                     .onHit = [this] { tipDish(); }}};

  ServingSpoon spoon{
      *this,
      {.source = {.isReached = [this](const Rect& probe) { return selectRollAt(probe); },
                  .bowlTarget = [this] { return rollToLift(); },
                  .onReached = [this] { liftRoll(); }},
       .destination = {.isReached = [this](const Rect& probe) { return probe.intersects(smallDish->box()); },
                       .bowlTarget = [this] { return placeOf(*smallDish); },
                       .onReached = [this] { unloadRoll(); }}}};
  Sprite* doneSpoonFilling =
      spoon.sprite().add<Sprite>({.at = {57, 50}, .scale = rollScale, .opacity = transparent}, friedRoll);
  // An index into `wokRolls`, set by `selectRollAt` and read by `liftRoll`.
  std::ptrdiff_t selectedIndex = 0;
  int biteCount = 0;  // The rolls that are back on the dish.
};

}  // namespace

std::unique_ptr<Step> makeFryingStep(ActivityView& view) { return std::make_unique<FryingStep>(view); }

}  // namespace cookplay::springroll
