/*
 * Builds a dish's frame with a single step in it, and passes touches on to that step in the view's
 * own coordinates. The input gate is checked only when a touch begins, so a drag under way goes on
 * if the gate closes.
 */
#include "activities/frame/ActivityView.h"

#include <algorithm>

#include "activities/frame/Step.h"
#include "bridge/Promora.h"
#include "bridge/ViewScale.h"
#include "engine/Engine.h"
#include "panel/SettingPanel.h"

namespace cookplay {

ActivityView::ActivityView(const Dish& dish, std::span<const StepFactory> steps, int stepNumber) : dish(dish) {
  Promora::removePromoraRewardListener();
  engine().platform().analytics.SetCurrentScreen(dish.name, dish.name);
  viewScale(*this);

  settingPanel = add<SettingPanel>({.z = 100});
  background = add<Sprite>({.at = design(512, 384), .scale = layoutScale()}, dish.background);
  background->run(wait(dish.startGate));
  handHint = add<HintHand>({.at = ParkedPosition, .z = 50});
  // The step's constructor may already hold input or hint, so the panel, background and hand are
  // made first. The emitter is still null at this point. A number out of range leaves `step` null,
  // which the touch handlers check for.
  if (stepNumber >= 0 && stepNumber < std::ssize(steps)) step = steps[stepNumber](*this);
  successEmitter = add<Emitter>({.at = ParkedPosition, .z = 10, .scale = layoutScale()},
                                "birthdaySuccesTool.plist",
                                Emitter::Start::Stopped);
  engine().setInputEnabled(true);
}

// Defined here because destroying the step needs its complete type, which the header only
// declares.
ActivityView::~ActivityView() = default;

// The panel hears of a touch first and closes its gate on a tap, so a tap on a button never reaches the tools.
bool ActivityView::isGateClosed() const { return background->isRunning() || settingPanel->isGateClosed(); }

TouchClaim ActivityView::touchBegan(Point world) {
  worldTouch = world;
  if (step && !isGateClosed()) step->touchBegan(fromWorld(world));
  return TouchClaim::Claim;
}

void ActivityView::touchMoved(Point world) {
  worldTouch = world;
  const Point touchPoint = fromWorld(world);
  if (step) step->touchMoved({touchPoint.x, std::max(touchPoint.y, dish.lowestDrag)});
}

void ActivityView::touchEnded(Point world) {
  worldTouch = world;
  if (step) step->touchEnded(fromWorld(world));
}

}  // namespace cookplay
