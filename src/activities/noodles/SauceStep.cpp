// One of four sauces is chosen and poured over the noodles. The eating step shows the same sauce.
#include <deque>

#include "activities/frame/DragTool.h"
#include "activities/noodles/Steps.h"
#include "state/SharedState.h"

namespace cookplay::noodles {
namespace {

// The bowls rest at z 1 to 4, each at its sauce's number, so 10 lifts a carried bowl over the
// others.
constexpr int aboveOtherBowls = 10;
constexpr Point bowlGrip{0, 90};  // A carried bowl rides this far above the finger.

class SauceStep final : public Step {
 public:
  explicit SauceStep(ActivityView& view) : Step(view) {
    // The bowls must be added in the order of their numbers, because tipBowl() finds sauce 3 at
    // index 2.
    addSauceBowl(1, design(644, 485));
    addSauceBowl(2, design(666, 320));
    addSauceBowl(3, design(843, 500));
    addSauceBowl(4, design(884, 330));
    smokeEmitter->restart();

    sauceBowlLayer->run(wait(1s), slideIn());
    offerAll(sauceBowls);
    hintAtFirstBowl(1.5s);
  }

 private:
  void addSauceBowl(int sauce, Point place) {
    auto* bowl =
        sauceBowlLayer->add<Sprite>({.at = place, .z = sauce, .scale = layoutScale()}, "noddles_sauceBowlshadow.png");
    Sprite* bowlSauce = addCentred(*bowl, numbered("noddle_bowl_Sauce_%d.png", sauce));
    // The choice is stored at the pick and not at the pour. If bowl 2 is picked and put back and
    // bowl 3 is then poured, the later pick has overwritten 2 with 3.
    const auto choose = [bowl, sauce] {
      state().WhichSauce = sauce;
      bowl->setZ(aboveOtherBowls);
    };
    const auto putBack = [this, bowl, sauce] {
      bowl->setZ(sauce);
      hintAtFirstBowl(0s);
    };
    // The hit test measures the bowl and not the finger, which is lower down. It asks for a small
    // spot on the noodles, so brushing the edge of the plate does not pour.
    sauceBowls.emplace_back(
        *this,
        DragTool::Setup{
            .sprite = bowl,
            .heldPicture = "noddles_sauceBowl.png",
            .grip = design(bowlGrip),
            .onPick = choose,
            .hits = [this, bowl](Point) { return bowl->box().intersects(spotOn(*plainNoodles, designSize(10, 10))); },
            .onHit = [this, sauce, bowlSauce] { tipBowl(sauce, *bowlSauce); },
            .onReturn = putBack});
  }

  // The hand ends where the finger holds the bowl over the middle of the noodles.
  void hintAtFirstBowl(Seconds delay) {
    hint(delay,
         hintPointOf(sauceBowls.front().carried()),
         plainNoodles->position() + design(fingertipToHand - bowlGrip));
  }

  void tipBowl(int sauce, Sprite& bowlSauce) {
    const Point lift{0, 90};
    const Tilt tilt{.upright = design(435, 350) + lift,
                    .tipped = design(405, 425) + lift,
                    .angle = -50,
                    .approachTime = 0.1s};
    DragTool& bowl = sauceBowls[sauce - 1];
    // The chain runs on after this method has returned, so it copies the number, and its reference
    // is to the sprite itself and not to a local. The wait of 1 s keeps the bowl tipped until the
    // noodles have changed, which takes 0.5 + 0.4 = 0.9 s.
    bowl.run(
        tipOver(tilt),
        [this, sauce, &bowlSauce] { pour(sauce, bowlSauce); },
        wait(1s),
        [this] { ToolComplete_Par(plainNoodles->position()); },
        tipBack(tilt),
        bowl.flyHome(),
        setZ(sauce),
        [this] { finishStep(); });
  }

  void pour(int sauce, Sprite& bowlSauce) {
    // The name is built in two passes: sauce 2 gives "noddles_sauce_ani_2_%d.png", and frames()
    // fills in the remaining number from 1 to 3.
    const std::vector<std::string> flow = frames(numbered("noddles_sauce_ani_%d", sauce) + "_%d.png", 1, 3);
    play("sauceapply.mp3");
    bowlSauce.run(fadeOut(0.3s));
    // The sprite was made with a picture of sauce 1, which would otherwise show while the flow
    // fades in.
    sauceFlow->setPicture(flow.front());
    sauceFlow->run(fadeIn(0.3s), animate(0.2s, flow), together(fadeOut(0.1s), moveBy(0.1s, {0, -10})));
    plainNoodles->run(wait(0.5s), fadeOut(0.4s));
    // The picture is changed while the sprite is still transparent, so the change is not seen. It
    // then fades in over the same 0.4 s in which the plain noodles fade out.
    saucedNoodles->setPicture(numbered("noddles_platesauceapply_%d.png", sauce));
    saucedNoodles->run(wait(0.5s), fadeIn(0.4s));
  }

  Sprite* servingPlate = addProp("noddles_bigPlate.png", {.at = design(305, 370)});
  Sprite* plainNoodles = addProp("Normal_Noodles.png", {.at = design(310, 380)});
  Sprite* saucedNoodles = addProp("noddles_platesauceapply_1.png", {.at = design(310, 380), .opacity = transparent});
  Emitter* smokeEmitter = addEmitter("pizzaSmoke.plist", {.at = design(305, 377)});
  Layer* sauceBowlLayer = view().add<Layer>({.at = offRight({0, 0}), .z = 1});
  Sprite* sauceFlow = addProp("noddles_sauce_ani_1_1.png", {.at = design(398, 465), .z = 1, .opacity = transparent});
  std::deque<DragTool> sauceBowls;  // A deque, because tools cannot be moved.
};

}  // namespace

std::unique_ptr<Step> makeSauceStep(ActivityView& view) { return std::make_unique<SauceStep>(view); }

}  // namespace cookplay::noodles
