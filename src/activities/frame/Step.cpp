/*
 * Carries out the steps' common verbs through the view, the engine and the setting panel. Props
 * get a default scale, hit boxes take their size from pictures, and the endings empty the offer
 * before they light a button or change the scene. Pauses run as timelines on the background, which
 * is what keeps the gate closed meanwhile.
 */
#include "activities/frame/Step.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "panel/SettingPanel.h"
#include "state/Routes.h"

namespace cookplay {
namespace {

Placement atLayoutScale(Placement placement) {
  if (!placement.scale) placement.scale = layoutScale();
  return placement;
}

// A probe is never seen; only its picture's size counts.
Rect probe(std::string_view picture, Scale scale, Point centre) {
  const Size size = engine().pictures().get(picture)->size;
  // A picture of 100 by 60 at scale 0.5 gives a box of 50 by 30.
  return Rect::around(centre, {size.width * scale.x, size.height * scale.y});
}

}  // namespace

void Step::holdInput(Seconds time) { holdInputDuring(wait(time)); }

Sprite* Step::addProp(std::string_view picture, Placement placement) {
  return activity.add<Sprite>(atLayoutScale(placement), picture);
}

Sprite* Step::addButton(std::string_view picture, Placement placement) {
  return activity.add<ButtonSprite>(atLayoutScale(placement), picture);
}

Emitter* Step::addEmitter(std::string_view plist, Placement placement) {
  return activity.add<Emitter>(atLayoutScale(placement), plist, Emitter::Start::Stopped);
}

Rect Step::touchProbe(Point centre) const { return probe("SettingItem1.png", dish().touchProbeScale, centre); }

Rect Step::toolProbe(Point centre) const { return probe("Potato_Waste.png", dish().toolProbeScale, centre); }

void Step::praise() { settingPanel().play_vocal(); }

void Step::ToolComplete_Par(Point place) {
  praise();
  activity.successEmitter->setPosition(place);
  activity.successEmitter->restart();
  play(sfx::sparkle);
}

void Step::celebrate(Point place) {
  // This has to come first, or it would cut the chime that the burst plays.
  stopAllEffects();
  ToolComplete_Par(place);
}

void Step::finishStep() {
  // The empty offer also drops the gesture in hand, so a finger that is still down moves nothing
  // more.
  offer();
  settingPanel().EnableNextButton();
}

void Step::finishStepAfter(Seconds pause) {
  // The offer stays as it is during the pause. The closed gate stops new touches, but one that is
  // already down still gets its moves.
  holdInputDuring(wait(pause), [this] { finishStep(); });
}

void Step::finishDish() {
  offer();
  settingPanel().ViewComplete();
}

void Step::restartStep(Seconds fade) {
  offer();
  engine().scenes().fadeTo(fade, routes().dish(state().WhichLevel));
  // An overlay that opens in this same frame overrules the restart, which is then due again once it has closed.
  activity.scheduleOnce(0.5s, [this, fade] { restartStep(fade); });
}

Point hintPointOf(const Node& prop) { return placeOf(prop) + design(fingertipToHand); }

Sprite* addCentred(Node& prop, std::string_view picture, Placement placement) {
  // The placement's point counts from the middle of the prop. Its scale is passed on unchanged,
  // without the layout's default.
  placement.at = placement.at + prop.size().centre();
  return prop.add<Sprite>(placement, picture);
}

}  // namespace cookplay
