/*
 * Builds a dark layer and, above it, a picture with two buttons that springs up from nothing.
 * `press` tries the quit button first and the stay button if that was missed. The choice itself
 * runs after the button's short swell, so the popup still counts as open during that animation.
 */
#include "screens/QuitPopup.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"
#include "state/Layout.h"
#include "state/Sounds.h"

namespace cookplay {
namespace {

bool presses(Sprite& button, Point touch, Closure choice) {
  if (!button.box().contains(touch)) return false;
  play(sfx::linkClick);
  button.run(swell(0.1s, layoutScale(), 0.9), std::move(choice));
  return true;
}

}  // namespace

QuitPopup::QuitPopup() {
  dimLayer = add<ColorLayer>({.scale = 1.5 * layoutScale()}, Color{10, 10, 10, 210});
  popupLayer = add<Layer>({.scale = 0});
  popupLayer->add<Sprite>({.at = design(512, 384), .scale = layoutScale()}, "QuitPopup.png");
  quitButton = popupLayer->add<ButtonSprite>({.at = design(390, 305), .scale = layoutScale()}, "QuitPopupBtn_1.png");
  stayButton = popupLayer->add<ButtonSprite>({.at = design(630, 305), .scale = layoutScale()}, "QuitPopupBtn_2.png");
  popupLayer->run(wait(0.2s), scaleTo(0.2s, layoutScale(), Ease::ElasticInOut));
}

bool QuitPopup::press(Point world) {
  const Point touch = popupLayer->fromWorld(world);
  return presses(*quitButton, touch, [] { engine().quit(); }) || presses(*stayButton, touch, [this] { close(); });
}

void QuitPopup::close() {
  popupLayer->run(scaleTo(0.3s, 0, Ease::ElasticInOut));
  // The wait matches the 0.3 s shrinking, so the screen brightens when the picture is gone. The
  // open flag drops at once, without waiting for either.
  dimLayer->run(wait(0.3s), removeSelf());
  quitPopupOpen = false;
}

}  // namespace cookplay
