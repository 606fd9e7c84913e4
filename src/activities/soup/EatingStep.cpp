// The panda is fed four spoonfuls of soup. Coriander may be sprinkled on it once, at any time before the last.
#include <array>

#include "activities/common/SoupSpoon.h"
#include "activities/soup/Steps.h"

namespace cookplay::soup {
namespace {

constexpr int spoonfulsToFeed = 4;
constexpr Seconds sprinkleTime = 3.28s;
constexpr std::string_view liftedCorianderBowl = "EV_soupview_p2_corainderbowl1.png";
constexpr Point spoonGrip{-50, -30};  // From the finger, which holds the handle.
constexpr Point spoonBowl{-20, 0};    // From the spoon's middle; it scoops and feeds.

class EatingStep final : public Step {
 public:
  explicit EatingStep(ActivityView& view) : Step(view) {
    addCentred(*soupBowl, "EV_soupview_p2_soupbowl_front.png");
    corianderBowl->add<Sprite>({.at = {79, 92}}, "EV_soupview_p2_corainder.png");
    addCentred(*corianderBowl, "EV_soupview_p2_corainderbowl_front.png");

    holdInput(2.4s);
    eater.sitDown();
    askForSoup();
    soupBowl->run(wait(1s), growIn());
    soupSpoon->run(wait(1.4s), growIn());
    corianderBowl->run(wait(1.8s), growIn());
    offerTools();
  }

 private:
  void offerTools() { offer(spoon.tool(), coriander); }

  // The hand takes the spoon by its handle and goes up past the soup, so that the spoon's bowl fills on the way and
  // ends at the mouth.
  void askForSoup() {
    const Point onHandle = soupSpoon->position() - spoonGrip;
    const Point bowlAtMouth = Eater::mouthRect().centre() - spoonBowl - spoonGrip;
    eater.askForFood(1s, onHandle + design(fingertipToHand), bowlAtMouth + design(fingertipToHand));
  }

  bool isCorianderOverSoup() const {
    const Rect soup = soupBowl->box();
    return spotOn(*corianderBowl, 30).intersects({{soup.left(), soup.top()}, {50, 50}});
  }

  void sprinkleCoriander() {
    const Tilt tilt{.upright = design(433, 215) + Point{0, 60}, .tipped = design(395, 305) + Point{0, 60}, .angle = 60};
    praise();
    isGarnished = true;
    coriander.run(
        tipOver(tilt),
        [this] { startSprinkling(); },
        wait(sprinkleTime),
        [this] { stopSprinkling(); },
        tipBack(tilt),
        coriander.flyHome(),
        setPicture(liftedCorianderBowl),
        [this] { offerTools(); });
  }

  void startSprinkling() {
    corianderEmitter->restart();
    playLooped("pour_fruits.mp3");
    for (Sprite* leaf : corianderLeaves) leaf->run(fadeIn(sprinkleTime));
  }

  void stopSprinkling() {
    corianderEmitter->cutOff();
    celebrate(soupBowl->position());
  }

  void garnishSpoon() {
    if (isGarnished) spoonSoup->setPicture("EV_soupview_p2_soup_inspoon1.png");
  }

  // Each scoop takes the leaf of its own number, and the others go down with the soup.
  void scoopLeaves() {
    if (isGarnished) corianderLeaves.at(spoon.scoops() - 1)->setOpacity(transparent);
    for (Sprite* leaf : corianderLeaves) leaf->run(spoon.drain(10));
  }

  void countSpoonful() {
    if (spoon.spoonsFed() == spoonfulsToFeed) {
      finishDish();
    } else {
      offerTools();
    }
  }

  Sprite* addLeaf(Point place) { return soupBowl->add<Sprite>({.at = place, .opacity = transparent}, "coriander.png"); }

  Eater eater{*this};
  Sprite* soupBowl = addProp("EV_soupview_p2_soupbowl.png", {.at = design(512, 190), .scale = 0});
  Sprite* soupBowlSoup = addCentred(*soupBowl, "EV_soupview_p2_soup.png");
  std::array<Sprite*, 5> corianderLeaves{
      addLeaf({83, 136}), addLeaf({125, 149}), addLeaf({167, 146}), addLeaf({123, 117}), addLeaf({168, 121})};
  Sprite* soupSpoon = addProp("EV_soupview_p2_soup_spoon.png", {.at = design(550, 200), .scale = 0});
  Sprite* spoonSoup =
      soupSpoon->add<Sprite>({.at = {43, 31}, .opacity = transparent}, "EV_soupview_p2_soup_inspoon.png");
  Sprite* corianderBowl = addProp("EV_soupview_p2_corainderbowl.png", {.at = design(250, 205), .scale = 0});
  Emitter* corianderEmitter = addEmitter("corainder_par_p2.plist", {.at = design(455, 335)});
  bool isGarnished = false;

  SoupSpoon spoon{*this,
                  eater,
                  {.soupSpoon = soupSpoon,
                   .spoonSoup = spoonSoup,
                   .soupBowlSoup = soupBowlSoup,
                   .grip = spoonGrip,
                   .probeOffset = spoonBowl,
                   .scoopRect = {design(475, 230), designSize(70, 25)},
                   .overBowl = design(585, 380) + Point{-50, -80},
                   .atMouth = design(608, 550) + Point{-50, -80},
                   .carriedZ = 5,
                   .busyZ = 5,
                   .onPick = [this] { garnishSpoon(); },
                   .onScoop = [this] { scoopLeaves(); },
                   .onFed = [this] { countSpoonful(); }}};

  DragTool coriander{*this,
                     {.sprite = corianderBowl,
                      .heldPicture = liftedCorianderBowl,
                      .grip = {0, 80},
                      .returnTime = 0.5s,
                      .canPick = [this] { return !isGarnished; },
                      .onPick = [this] { eater.stopAsking(); },
                      .hits = [this](Point) { return isCorianderOverSoup(); },
                      .onHit = [this] { sprinkleCoriander(); }}};
};

}  // namespace

std::unique_ptr<Step> makeEatingStep(ActivityView& view) { return std::make_unique<EatingStep>(view); }

}  // namespace cookplay::soup
