// Water or oil goes into the pan, the stove is lit, and the momos go in. Switched off in time, they are served; left on
// the heat, they burn and the step starts again.
#include "activities/frame/Tap.h"
#include "activities/momos/LiquidTray.h"
#include "activities/momos/MomoPlate.h"
#include "activities/momos/PanTool.h"
#include "activities/momos/Steps.h"

namespace cookplay::momos {
namespace {

constexpr Seconds cookingTime = 5s;
constexpr Seconds timeToSwitchOff = 7s;
constexpr std::string_view switchOffPicture = "momos_stove_switch_off.png";

// Control passes along a chain of callbacks: the poured tray offers the on switch, the switch
// brings the plate, and the emptied plate starts the cooking. From there a timeline on the stove
// decides between serving and burning.
class CookingStep final : public Step {
 public:
  explicit CookingStep(ActivityView& view) : Step(view) {
    // The flame is animated from the start while still hidden, so switchOn() only has to show it.
    stoveFlame->run(forever(animate(0.5s, frames("momos_stove_Ani_%d.png", 2, 1))));
    tray.bringIn();
  }

  void touchBegan(Point touch) override {
    // The pan tool is not among the offered gestures, so each touch is passed on to it as well as
    // to the step.
    Step::touchBegan(touch);
    panTool.touchBegan(touch);
  }

  void touchMoved(Point touch) override {
    Step::touchMoved(touch);
    panTool.touchMoved(touch);
  }

  void touchEnded(Point touch) override {
    Step::touchEnded(touch);
    panTool.touchEnded();
  }

 private:
  void askFor(Tap& press) {
    offer(press);
    hintTap(0.2s, hintPointOf(*stoveSwitch));
  }

  void pressSwitch(std::string_view picture, std::string_view click) {
    play(click);
    stoveSwitch->setPicture(picture);
    stoveSwitch->run(swell(0.15s, layoutScale(), 0.8));
  }

  void switchOn() {
    pressSwitch("momos_stove_switch_on.png", "switch on.mp3");
    stoveFlame->setVisible(true);
    plate.bringIn();
  }

  void OnCookingStarted() {
    panTool.putIn();
    pan.startCooking();
    play(sfx::frying);
    // Counted from the start of cooking, the momos are done at 5 s, the switch stops answering at
    // 12 s, the burnt picture shows at 13 s and the step restarts at 13.5 s.
    stove->run(
        wait(cookingTime),
        [this] { OnMomosCooked(); },
        wait(timeToSwitchOff),
        [this] { stopAsking(); },
        wait(1s),
        [this] { pan.showMomos(burntMomo); },
        wait(0.5s),
        [this] { OnMomosBurnt(); });
  }

  void OnMomosCooked() {
    pan.showMomos(cookedMomo());
    askFor(offPress);
    ToolComplete_Par(pan.position());
  }

  // Too late: the switch answers no more, so the hand stops pointing at it.
  void stopAsking() {
    offer();
    stopHint();
  }

  void OnMomosBurnt() {
    stopAllEffects();
    restartStep();
  }

  void switchOff() {
    // Sounds are stopped before the switch is pressed; the other way round, its click would be cut
    // off too.
    stopAllEffects();
    pressSwitch(switchOffPicture, "switch off.mp3");
    // This cancels the rest of the timeline. Otherwise the burnt picture and the restart would
    // still come while the momos are being served.
    stove->stopAllActions();
    stoveFlame->stopAllActions();
    stoveFlame->setVisible(false);
    panTool.takeOut();
    plate.serve([this] { OnServedMomo(); });
  }

  void OnServedMomo() { finishStep(); }

  Sprite* stove = addProp("momos_stove.png", {.at = design(325, 370)});
  Sprite* stoveFlame = addProp("momos_stove_Ani_1.png", {.at = design(325, 420), .visible = false});
  Sprite* stoveSwitch = addProp(switchOffPicture, {.at = design(315, 275)});
  // The tray and the plate keep a reference to the pan, so it is declared before them.
  MomoPan pan{*this};
  LiquidTray tray{*this, pan, [this] { askFor(onPress); }};
  MomoPlate plate{*this, pan, [this] { OnCookingStarted(); }};
  PanTool panTool{*this};

  // Both taps sit on the same switch, and askFor() offers one at a time. They have no sound of
  // their own because pressSwitch() plays the click.
  Tap onPress{*this, {.node = stoveSwitch, .sound = {}, .onTap = [this] { switchOn(); }}};
  Tap offPress{*this, {.node = stoveSwitch, .sound = {}, .onTap = [this] { switchOff(); }}};
};

}  // namespace

std::unique_ptr<Step> makeCookingStep(ActivityView& view) { return std::make_unique<CookingStep>(view); }

}  // namespace cookplay::momos
