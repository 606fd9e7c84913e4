/*
 * Turns the whisk's movements into rounds of animation on the mix. A pick mixes the ingredients at
 * once, unless `blend` does it stroke by stroke; after that, strokes start rounds until `rounds`
 * have ended. Then the whisk leaves and the recipe carries on.
 */
#include "activities/common/WokStirrer.h"

#include "panel/SettingPanel.h"

namespace cookplay {

WokStirrer::WokStirrer(Wok& wok, Sprite& kadaiMix)
    : Gesture(wok.step),
      wok(wok),
      kadaiMix(kadaiMix),
      stirTool(step.addProp("soupview_sidetool.png", {.at = offRight(design(345, 575)), .z = 5})),
      homePosition(placeOf(*stirTool)),
      sizzle(step, 3.11s) {}

// Starts every stirring afresh, so one whisk can serve several tasks of a recipe.
Wok::Task WokStirrer::stir(Stirring next) {
  return [this, next = std::move(next)] {
    stirring = next;
    isMixed = false;
    stirRounds = 0;
    step.holdInput(wok.pace().gate);
    step.offer(*this);
    stirTool->run(slideIn(wok.pace().slide));
    showTapHint(wok.pace().hintDelay);
  };
}

void WokStirrer::showTapHint(Seconds delay) { step.hintTap(delay, homePosition + design(30, 30)); }

void WokStirrer::picked(Point touch) {
  followWithinWok(touch);
  step.settingPanel().HideSettingPanel();
  if (!isMixed && !stirring.blend) mixIngredients();
}

void WokStirrer::mixIngredients() {
  isMixed = true;
  wok.stirIngredientsIn();
  kadaiMix.setPicture(stirring.opening.empty() ? stirring.frames.front() : stirring.opening);
  kadaiMix.setOpacity(opaque);
}

void WokStirrer::dragged(Point touch) {
  // Outside the box the whisk stays where it was, and the move makes no stroke.
  if (!followWithinWok(touch)) return;
  const Rect head = step.toolProbe(stirTool->position() + Point{-10, -110});
  if (head.intersects(spotOn(kadaiMix, 30))) stroke();
}

// The finger holds the handle, so the box lies above the wok.
bool WokStirrer::followWithinWok(Point touch) {
  const Rect stirBox = Rect::between(design(190, 535), design(525, 760));
  if (!stirBox.contains(touch)) return false;
  stirTool->setPosition(touch + Point{-15, -60});
  return true;
}

void WokStirrer::stroke() {
  if (sizzle.tryStart()) play("fry_donut.mp3");
  // Without a `blend` the pick has already set `isMixed`, so an empty function is never called
  // here. The stroke that completes the mixing starts no round; the next one does.
  if (!isMixed) {
    isMixed = stirring.blend();
    return;
  }
  // The rest is part of the same run, so strokes during it are ignored too.
  if (kadaiMix.isRunning()) return;
  if (stirring.onRound) stirring.onRound();
  // With 10 frames and 3 skipped, the first round shows all 10 and later ones the last 7.
  const auto firstFrame = stirring.frames.begin() + (stirRounds == 0 ? 0 : stirring.framesSkippedLater);
  kadaiMix.run(
      animate(0.2s, {firstFrame, stirring.frames.end()}),
      [this] { OnStirRoundDone(); },
      wait(stirring.rest));
}

void WokStirrer::OnStirRoundDone() {
  if (++stirRounds < stirring.rounds) return;
  // The whisk may have been let go during the round, and be on its way home or be hinted at.
  step.offer();
  step.stopHint();
  // Otherwise the way home begun by `released` would go on, and its end would show the hint again.
  stirTool->stopAllActions();

  sizzle.reset();
  wok.celebrate();
  step.settingPanel().ShowSettingPanel();
  stirTool->run(flyHome(), slideOut(), [this] { wok.carryOn(); });
}

void WokStirrer::released() {
  step.settingPanel().ShowSettingPanel();
  sizzle.reset();
  stopAllEffects();
  stirTool->run(flyHome(), [this] {
    toolState = ToolState::Idle;
    showTapHint(0s);
  });
}

Action WokStirrer::flyHome() { return moveTo(step.dish().returnTime, homePosition); }

}  // namespace cookplay
