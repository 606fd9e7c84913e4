// Water, salt, butter and flour go into the bowl in turn, and are stirred into dough.
#include "activities/common/DoughStirring.h"
#include "activities/common/FlourTool.h"
#include "activities/common/SaltShaker.h"
#include "activities/common/WaterJug.h"
#include "activities/fortune/ButterDish.h"
#include "activities/fortune/Steps.h"

namespace cookplay::fortune {
namespace {

constexpr Point inBowl{185, 170};

// Control passes along a chain of callbacks: the jug's onGone brings in the salt, OnSaltShaken()
// the butter, the butter's callback the flour, and OnFlourPoured() the stirring. A link that does
// not call on leaves the step waiting.
class MixingStep final : public Step {
 public:
  // The bowl slides in from 1 to 1.8 seconds and the jug from 1.8 to 2.6; the hint is due at 2.61,
  // and input is held until 2.7.
  explicit MixingStep(ActivityView& view) : Step(view) {
    holdInput(2.7s);
    bowl.sprite().run(wait(1s), slideIn(0.8s));
    jug.sprite().run(wait(1.8s), slideIn(0.8s));
    jug.tool().invite(2.61s);
  }

 private:
  bool touchesBowl(const Rect& box) const { return box.intersects(bowl.sprite().box()); }

  // The timeline runs on the shaker, which stands in for the hidden bottle. flyHome() must come
  // before OnSaltShaken(), since it parks the shaker and shows the bottle again, which is then
  // slid out.
  void shakeSalt() {
    salt.run(
        shaker.shake([this] { bowlJuice->run(fadeIn(1.2s)); }, [this] { ToolComplete_Par(bowl.sprite().position()); }),
        salt.flyHome(),
        [this] { OnSaltShaken(); });
  }

  void OnSaltShaken() {
    saltBottle->run(slideOut());
    butter.bringIn();
  }

  void bringInFlour() {
    // Outlasts the wait and the slide, 0.8 + 0.8 = 1.6 seconds, so the flour cannot be picked up
    // on its way in.
    holdInput(1.65s);
    flour.sprite().run(wait(0.8s), slideIn(0.8s));
    flour.tool().invite(1.61s);
  }

  void OnFlourPoured() { stirring.bringIn({.gate = 0.8s, .slide = 0.8s, .hintDelay = 0.81s}); }

  // Called while `stirring` is being initialised, so butter, bowlWater, bowlJuice and bowlFlour
  // must stay declared above it.
  std::vector<Sprite*> ingredients() const {
    std::vector<Sprite*> all = butter.piecesInBowl();
    all.insert(all.end(), {bowlWater, bowlJuice, bowlFlour});
    return all;
  }

  MixingBowl bowl{*this};
  Sprite* bowlWater = bowl.addContents("soupview_bowlWater.png", {.at = {189, 155}, .scale = 0});
  Sprite* bowlJuice = bowl.addContents("juice_mixturejugitem4.png", {.at = inBowl, .opacity = transparent});
  ButterDish butter{*this, bowl, [this] { bringInFlour(); }};
  Sprite* bowlFlour = bowl.addContents("noddle_bowlPoweder.png", {.at = inBowl, .opacity = transparent});
  Sprite* bowlMix = bowl.addContents("noddle_bowlPoweder1.png", {.at = inBowl, .opacity = transparent});
  Sprite* bowlDough = bowl.addContents("noddle_bowlPoweder4.png", {.at = inBowl, .scale = 0});

  WaterJug jug{*this,
               {.place = design(865, 475),
                .hintTarget = bowl.hintTarget(),
                .exit = WaterJug::Exit::FromHomeLevelWithHit,
                .hits = [this](Point touch) { return touchesBowl(touchProbe(touch)); },
                .onPour = [this] { bowlWater->run(wait(0.6s), scaleTo(1.4s, 1)); },
                .onPoured = [this] { bowl.celebrate(); },
                .onGone = [this] { salt.bringIn({.hintDelay = 0.51s}); }}};

  Sprite* saltBottle = addProp("frenchfry_btl_Salt_1.png", {.at = offRight(design(853, 420)), .z = 5});
  // Must stay declared before `salt`, which asks for its sprite while being built.
  SaltShaker shaker{*this, design(599, 502), design(538, 528), -120};
  DragTool salt{*this,
                {.sprite = saltBottle,
                 .standIn = shaker.sprite(),
                 .grip = design(0, 60),
                 .hintTarget = bowl.hintTarget(),
                 .hits = [this](Point) { return touchesBowl(shaker.sprite()->box()); },
                 .onHit = [this] { shakeSalt(); }}};

  FlourTool flour{*this,
                  bowl,
                  {.place = design(795, 455),
                   .spout = design(479, 582),
                   .probeOffset = {0, 50},
                   .onPour = [this] { bowlFlour->run(fadeIn(FlourTool::pourTime)); },
                   .onGone = [this] { OnFlourPoured(); }}};

  DoughStirring stirring{*this,
                         bowl,
                         {.ingredients = ingredients(),
                          .doughLayer = bowlMix,
                          .doughBall = bowlDough,
                          .kneading = DoughStirring::Kneading::AfterTheLastMixingMove}};
};

}  // namespace

std::unique_ptr<Step> makeMixingStep(ActivityView& view) { return std::make_unique<MixingStep>(view); }

}  // namespace cookplay::fortune
