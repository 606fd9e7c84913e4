// The panda is fed the six cookies by hand, in any order.
#include <array>
#include <deque>

#include "activities/fortune/Steps.h"
#include "activities/frame/DragTool.h"
#include "activities/frame/Eater.h"

namespace cookplay::fortune {
namespace {

constexpr std::array<Point, cookieCount> cookieHomes{
    {{447, 202}, {518, 208}, {588, 213}, {456, 146}, {528, 145}, {600, 155}}};

// Each cookie has its own drag tool. A hit at the mouth starts `eat`, whose timeline ends in
// `OnBiteDone`, and that either offers the cookies again or finishes the dish.
class EatingStep final : public Step {
 public:
  explicit EatingStep(ActivityView& view) : Step(view) {
    for (const Point home : cookieHomes) addCookie(design(home));
    eater.sitDown();
    eater.restHandOnTable();
    eater.askForFood(1.5s);
    offerAll(eatingCookies);
  }

 private:
  void addCookie(Point home) {
    Sprite* cookie = addProp(bakedCookie, {.at = home, .scale = 1.2 * layoutScale()});
    // The tools live in a deque, which does not move them as more are added.
    eatingCookies.emplace_back(
        *this,
        DragTool::Setup{.sprite = cookie,
                        .grip = design(0, 50),
                        .onPick = [this] { eater.awaitFood(); },
                        .hits = [cookie](Point) { return spotOn(*cookie, 30).intersects(Eater::mouthRect()); },
                        .onHit = [this, cookie] { eat(*cookie); },
                        .onRelease = [this] { eater.CharEyeblink(); }});
  }

  void eat(Sprite& cookie) {
    praise();
    cookie.run(
        moveTo(0.3s, design(515, 384) + Point{0, 50}),
        [this] { eater.bite(); },
        together(scaleTo(0.5s, 0), wait(2.1s)),
        park(),
        [this] { OnBiteDone(); });
  }

  void OnBiteDone() {
    if (++biteCount < cookieCount) {
      offerAll(eatingCookies);
    } else {
      finishDish();
    }
  }

  // Eater and plate are set up before the constructor's body adds the cookies, which therefore lie
  // on the plate.
  Eater eater{*this};
  Sprite* eatingPlate = addProp("momos_Plate.png", {.at = design(520, 180)});
  std::deque<DragTool> eatingCookies;
  int biteCount = 0;
};

}  // namespace

std::unique_ptr<Step> makeEatingStep(ActivityView& view) { return std::make_unique<EatingStep>(view); }

}  // namespace cookplay::fortune
