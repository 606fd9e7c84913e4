/*
 * Moves the food from wok to dish by scaling three pictures: the mix shrinks, the spoon's load
 * comes and goes, and the dish's load grows. The spoon reports reaching the wok to `scoop` and
 * reaching the dish to `drop`, and `dropCount` decides whether another trip follows or the recipe
 * carries on.
 */
#include "activities/common/WokServing.h"

namespace cookplay {
namespace {

constexpr Seconds transferTime = 0.2s;
constexpr Seconds pauseTime = 0.21s;

}  // namespace

WokServing::WokServing(Wok& wok, Sprite& kadaiMix, const Setup& setup)
    : wok(wok),
      kadaiMix(kadaiMix),
      setup(setup),
      smallDish(addSmallDish(wok.step, setup.dishPicture)),
      smallDishLoad(smallDish->add<Sprite>({.at = setup.onDish.place, .scale = 0}, setup.onDish.picture)),
      spoon(wok.step,
            {.picture = setup.spoonPicture,
             .source = {.isReached = [&kadaiMix](const Rect& probe) { return probe.intersects(kadaiMix.box()); },
                        .bowlTarget = [&kadaiMix] { return kadaiMix.box().centre(); },
                        .onReached = [this] { scoop(); }},
             .destination = {.isReached = [this](const Rect& probe) { return probe.intersects(smallDish->box()); },
                             .bowlTarget = [this] { return placeOf(*smallDish); },
                             .onReached = [this] { drop(); }}}),
      spoonLoad(spoon.sprite().add<Sprite>({.at = setup.onSpoon.place}, setup.onSpoon.picture)) {
  // Empties the spoon in no time, by the same means that later fill it, so that it comes in
  // without food.
  spoonLoad->run(fillSpoon(0s, false));
}

Wok::Task WokServing::serve() {
  return [this] { spoon.bringIn(*smallDish, wok.pace()); };
}

Action WokServing::fillSpoon(Seconds duration, bool full) const {
  if (setup.loading == Loading::Grows) return scaleTo(duration, full ? 1 : 0);
  return full ? fadeIn(duration) : fadeOut(duration);
}

// With the spoonful that is on its way.
double WokServing::shareServed() const { return static_cast<double>(dropCount + 1) / setup.spoonfuls; }

void WokServing::scoop() {
  const auto load = [this] {
    kadaiMix.run(scaleTo(transferTime, 1 - shareServed()));
    spoonLoad->run(fillSpoon(transferTime, true));
    wok.step.ToolComplete_Par(wok.position());
  };
  spoon.tool().run(ServingSpoon::moveAsIfHeldAt(design(545, 515)),
                   load,
                   wait(pauseTime),
                   spoonWaits() ? Action([this] { spoon.invite(); }) : spoon.tool().followAgain());
}

void WokServing::drop() {
  const auto unload = [this] {
    smallDishLoad->run(scaleTo(transferTime, shareServed()));
    spoonLoad->run(fillSpoon(transferTime, false));
    wok.step.ToolComplete_Par(smallDish->position());
  };
  play("piecePlaced.mp3");
  spoon.tool().run(ServingSpoon::moveToDish(), unload, wait(pauseTime), spoon.tool().flyHome(), [this] {
    OnFillingTripDone();
  });
}

void WokServing::OnFillingTripDone() {
  // Counted only once the spoon is home, because `drop` still needs the old count for its share.
  if (++dropCount < setup.spoonfuls) {
    spoon.invite();
  } else {
    spoon.tool().run(slideOut(), [this] { wok.carryOn(); });
  }
}

}  // namespace cookplay
