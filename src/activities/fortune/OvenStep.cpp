// The tray goes into the oven, the door is shut and the switch is pressed. When the cookies are baked, the switch and
// the door are pressed again, and the tray comes out by itself. Nothing burns: an oven that is left on just waits.
#include <vector>

#include "activities/common/TimerBar.h"
#include "activities/fortune/Steps.h"
#include "activities/frame/DragTool.h"
#include "activities/frame/Tap.h"

namespace cookplay::fortune {
namespace {

constexpr Seconds warmUpTime = 1.01s;
constexpr Seconds bakeTime = 10s;
constexpr Seconds tapGate = 0.7s;  // Keeps a double tap from doing two things.

// The tray's z: between the oven and its door, or in front of both.
constexpr int insideOven = 1;
constexpr int outsideOven = 5;

constexpr std::string_view openDoorPicture = "fc_p4_oven_door1.png";
constexpr std::string_view switchOffPicture = "cooking_p3_ovenswitchoff.png";
constexpr std::string_view switchSound = "oven_turn_on.mp3";

// The finger counts as a small box above it and to its right.
std::function<bool(Point)> touching(Rect target) {
  return [target](Point touch) { return target.intersects(spotAt(touch, 30)); };
}

class OvenStep final : public Step {
 public:
  explicit OvenStep(ActivityView& view) : Step(view) {
    for (int cookie = 0; cookie < cookieCount; ++cookie) addCookie(cookie);
    tray->run(wait(1s), slideIn(0.8s));
    loading.invite(1.81s);
  }

 private:
  void addCookie(int cookie) {
    const Point onTray = placeInRows(cookie, design(778, 285), designSize(53, 33)) - trayPlace;
    trayCookies.push_back(addCentred(*tray, "fc_p4_tray_FortuneCookie_1.png", {.at = onTray}));
    bakedCookies.push_back(addCentred(*tray, bakedCookie, {.at = onTray, .opacity = transparent}));
  }

  void inviteTap(Tap& tap, Point place) {
    offer(tap);
    hintTap(0s, place);
  }

  void putTrayIn() {
    holdInput(tapGate);
    tray->setZ(insideOven);
    tray->setPosition(trayInOven);
    ToolComplete_Par(ovenMiddle);
    inviteTap(shutting, design(458, 350) - Point{0, 30});
  }

  void shutDoor() {
    play("oven_close.mp3");
    ovenDoor->setPicture("fc_p4_oven_door2.png");
  }

  void closeOven() {
    holdInput(tapGate);
    shutDoor();
    inviteTap(switchingOn, hintPointOf(*ovenSwitch));
  }

  void pressSwitch(std::string_view picture) {
    ovenSwitch->setPicture(picture);
    ovenSwitch->run(swell(0.15s, layoutScale(), 0.9));
  }

  void bake() {
    pressSwitch("cooking_p3_ovenswitch.png");
    holdInput(11s);
    for (Sprite* cookie : trayCookies) cookie->run(wait(warmUpTime), fadeOut(bakeTime));
    for (Sprite* cookie : bakedCookies) cookie->run(wait(warmUpTime), fadeIn(bakeTime));
    timerBar.visit(0.2s, 13.1s);
    timerBar.fill(warmUpTime, bakeTime, [this] {
      play("oven_ready.mp3");
      inviteTap(switchingOff, hintPointOf(*ovenSwitch));
    });
  }

  void switchOff() {
    pressSwitch(switchOffPicture);
    holdInput(tapGate);
    inviteTap(opening, design(447, 475) - Point{0, 30});
  }

  void takeTrayOut() {
    ovenDoor->setPicture(openDoorPicture);
    ToolComplete_Par(ovenMiddle);
    tray->setZ(outsideOven);
    tray->run(
        wait(0.5s),
        moveTo(0.5s, {trayInOven.x, trayPlace.y}),
        [this] { shutDoor(); },
        moveTo(0.5s, trayPlace),
        wait(1s),
        [this] { finishStep(); });
  }

  Point trayPlace = design(820, 265);
  Point trayInOven = design(462, 448);
  Point ovenMiddle = design(465, 450);

  Sprite* oven = addProp("fc_p4_oven.png", {.at = design(498, 495)});
  Sprite* ovenDoor = addProp(openDoorPicture, {.at = design(498, 495), .z = 3});
  Sprite* ovenSwitch = addProp(switchOffPicture, {.at = design(630, 395), .z = 2});
  Sprite* tray = addProp("fc_p4_tray.png", {.at = offRight(trayPlace), .z = outsideOven});
  std::vector<Sprite*> trayCookies;  // The tray carries both kinds.
  std::vector<Sprite*> bakedCookies;
  TimerBar timerBar{*this};

  DragTool loading{*this,
                   {.sprite = tray,
                    .grip = {0, 65},
                    .hintTarget = ovenMiddle + fingertipToHand,
                    .hits = touching({design(384, 418), {140, 35}}),
                    .onHit = [this] { putTrayIn(); }}};
  Tap shutting{*this, {.hits = touching({design(390, 350), {145, 10}}), .sound = {}, .onTap = [this] { closeOven(); }}};
  Tap switchingOn{*this, {.node = ovenSwitch, .sound = switchSound, .onTap = [this] { bake(); }}};
  Tap switchingOff{*this, {.node = ovenSwitch, .sound = switchSound, .onTap = [this] { switchOff(); }}};
  Tap opening{*this, {.hits = touching({design(365, 430), {145, 95}}), .sound = "oven_open.mp3", .onTap = [this] {
                        takeTrayOut();
                      }}};
};

}  // namespace

std::unique_ptr<Step> makeOvenStep(ActivityView& view) { return std::make_unique<OvenStep>(view); }

}  // namespace cookplay::fortune
