/*
 * Plays the rice dish from washing to the last mouthful, with known places in one list and by the
 * hand's showing in the other. The steps are chains: each action runs until the picture that the
 * next one needs has appeared, such as the paddle after the water or the whisk after the eggs.
 * Reordering the calls, or changing a goal, can therefore leave the following action with nothing
 * to hold. The stirring and pouring at the wok come from the shared wok helpers, and the seven
 * entries of both lists match step for step.
 */
#include "support/playthroughs/Rice.h"

#include "support/Playthroughs.h"
#include "support/playthroughs/ByHand.h"
#include "support/playthroughs/Common.h"
#include "support/playthroughs/Wok.h"

namespace cookplay::rice {
namespace {

constexpr const char* jug = "water_Thumb_Jug.png";
constexpr const char* lid = "rv_p1_cooker_head.png";
constexpr const char* switchOff = "rv_p1_cooker_switch.png";
constexpr const char* switchOn = "rv_p1_cooker_switchon.png";

void tapUntil(Player& player, const std::string& picture, const Condition& reached) {
  player.keepTrying("a tap on " + picture + " to work", reached, [&] {
    // The picture may be gone before the goal is reached, and then a try does nothing.
    if (Player::sees(picture)) player.tap(picture);
  });
}

// Taps where the lid lies and not the lid itself, which flies off past the panel's buttons.
void liftLid(Player& player, const Condition& reached) {
  player.keepTrying("an open cooker", reached, [&] { player.tap(onScreen({295, 500})); });
}

// Carries a spoon's head back and forth between two places, wherever the spoon was left, until the step is done.
void spoonOver(Player& player, const std::string& spoon, Point source, Point dish) {
  const Point handle{96, 44};
  player.keepTrying("a full dish", Player::isStepDone, [&] {
    // One try is a trip to the source and a trip to the dish. The spoon is let go after each and
    // picked up again from where it lies. If a grip fails, that trip is skipped and the other
    // still tried.
    for (const Point target : {source, dish}) {
      if (!player.pickUp(spoon, handle)) continue;
      player.glideTo(spoonBowlAt(target));
      player.lift();
      player.wait(1s);
    }
  });
}

void washRice(Player& player) {
  fillBowl(player);
  // Starts with the paddle in sight, as that is where fillBowl ends.
  player.keepTrying("clean rice", Player::seeing("rv_p0_bowl_rice_wash.png"), [&] {
    if (!player.pickUp(paddle, {95, 100})) return;
    player.circle(rubbingPoint(), {45, 25}, 5s);
    player.lift();
  });
  tapUntil(player, "p1_soupview_bowl1.png", Player::isStepDone);
}

void cookRice(Player& player) {
  startCooker(player);
  // The cooker was left on by startCooker, so the picture to tap is the one for on. The lid has to
  // wait until the switch shows off again.
  tapUntil(player, switchOn, Player::seeing(switchOff));
  liftLid(player, Player::isStepDone);
}

void fryTofu(Player& player) {
  dropTofuIntoOil(player);
  spoonOver(player, servingSpoon, {340, 450}, {705, 490});
}

void scrambleEggs(Player& player) {
  const std::string spoon = "rv_p4_done_spoon.png";
  crackEggs(player);
  stirWok(player, Player::seeing(spoon));
  spoonOver(player, spoon, {340, 430}, {660, 530});
}

// Vegetables go in three times, and each time another goal tells that it is enough: the whisk when
// stirring comes next, the sauce bottle when pouring does. Each stirring in turn ends with what
// the next action carries, a dish of vegetables or the serving spoon.
void fryRice(Player& player) {
  pourOil(player);
  addVegetables(player, Player::seeing(whisk));
  stirWok(player, Player::seeing(vegetableDish));
  addVegetables(player, Player::seeing(sauceBottle));
  pourSoySauce(player);
  addSpices(player);
  pourChilliSauce(player);
  stirWok(player, Player::seeing(vegetableDish));
  addVegetables(player, Player::seeing(whisk));
  stirWok(player, Player::seeing(servingSpoon));
  spoonOver(player, servingSpoon, {340, 430}, {660, 530});
}

void eatRiceAndSoup(Player& player) {
  // Each try offers a bite and then soup, whether or not the bite was taken, so the meal goes on
  // when one of the two has run out.
  player.keepTrying("the last mouthful", Player::isStepDone, [&] {
    feedBite(player);
    player.wait(2.5s);
    feedSideSoup(player);
    player.wait(2s);
  });
}

}  // namespace

void fillBowl(Player& player) {
  const Point bowlSide = onScreen({460, 394});
  player.dragUntil("rv_p0_minibowl.png", bowlSide, Player::seeing("rv_p0_bowl_rice.png"));
  player.dragUntil(jug, bowlSide, Player::seeing(paddle));
}

Point rubbingPoint() { return onScreen({485, 639}); }

void startCooker(Player& player) {
  const std::string bowl = "noddles_Back_Part.png";
  const Point cookerSide = onScreen({450, 470});
  liftLid(player, Player::seeing(bowl));
  player.dragUntil(bowl, cookerSide, Player::seeing("rv_p1_cooker_rice.png"));
  player.dragUntil(jug, cookerSide, Player::seeing("rv_p1_cooker_water.png"));
  // The count comes first, so that there is exactly one lid to measure. The drag lets go at x 300,
  // to the right of the limit of 295, so the lid counts as on only when it has moved further left
  // than the drop point.
  const auto isLidOn = [] { return Player::count(lid) == 1 && Player::middleOf(lid).x < onScreen({295, 0}).x; };
  player.dragUntil(lid, onScreen({300, 470}), isLidOn);
  tapUntil(player, switchOff, Player::seeing(switchOn));
}

void dropTofuIntoOil(Player& player) {
  const auto splashes = [&] { return player.heard("waterSplash.mp3"); };
  // The number of splashes so far is stored as the condition is made, before the drag begins. A
  // splash from earlier does not count: after two, the tofu is in once a third is heard.
  player.dragUntil("fc_p0_dish.png", onScreen({343, 503}), [&, before = splashes()] { return splashes() > before; });
}

void crackEggs(Player& player) {
  pourOil(player);
  player.dragUntil(wholeEgg, onScreen({339, 503}), Player::seeing(whisk));
}

void feedBite(Player& player) { player.drag(riceInBowl, eaterMouth()); }

}  // namespace cookplay::rice

namespace cookplay {
namespace {

// Each stirring begins with a tap of the hand on the whisk, and ends as the whisk goes.
void stirWhenTheWhiskComes(Player& player, const std::vector<std::string>& food) {
  // Waits for the whisk first, because the goal of the stirring is that no whisk is seen, which
  // would hold at once if it had not come yet.
  followHandUntil(player, Player::seeing(whisk));
  stirWhereTheHandTaps(player, whisk, food, Player::notSeeing(whisk));
}

}  // namespace

std::vector<Playthrough> ricePlaythroughs() {
  using namespace rice;
  return {washRice, cookRice, cutOnBoard, fryTofu, scrambleEggs, fryRice, eatRiceAndSoup};
}

std::vector<Playthrough> riceByHand() {
  // The hand shows the way from the rice to the mouth once. The child goes on taking rice from what is left of it, and
  // soup as the spoon invites.
  const auto eatRiceAndSoup = [](Player& player) {
    const std::string rice = "eattingview_rv_p6_bowlrice.png";
    const HandShowing showing = watchHandOnce(player);
    player.imitate(showing);
    player.keepTrying("the last mouthful", Player::isStepDone, [&] {
      if (Player::sees(rice)) {
        // Found anew for each mouthful, as the drawing changes while the rice is eaten. The end of
        // the hand's one showing stands for the mouth throughout.
        player.press(partOfDrawing(Player::find(rice), {0.5, 0.5}));
        player.glideTo(showing.end());
        player.lift();
        player.wait(2.5s);
      }
      // Outside the check for rice, so soup is still spooned when the rice is gone.
      spoonSoupTo(player, "eattingview_rv_p6_soup_spoon.png", "eattingview_rv_p6_soup.png", showing.end());
    });
  };
  const auto washRice = [](Player& player) {
    followHandUntil(player, Player::seeing("rv_p0_rice_washtools_1.png"));
    rubWhereTheHandTaps(player, Player::seeing("rv_p0_bowl_rice_wash.png"));
    followHandToTheEnd(player);
  };
  const auto scrambleEggs = [](Player& player) {
    stirWhenTheWhiskComes(player, {"rv_p4_ani_mix_*.png", "rv_p4_egg_inkadai.png"});
    followHandToTheEnd(player);
  };
  const auto fryRice = [](Player& player) {
    const std::vector<std::string> food = {"rv_p5_ani_mix_*.png", "rv_p5_kadai_item*.png"};
    // One round for each of the three calls of stirWok in the other list's fryRice. What lies
    // between the stirrings is done by following the hand until the whisk comes back.
    for (int stirring = 0; stirring < 3; ++stirring) stirWhenTheWhiskComes(player, food);
    followHandToTheEnd(player);
  };
  return {washRice, followHandToTheEnd, followHandToTheEnd, followHandToTheEnd, scrambleEggs, fryRice, eatRiceAndSoup};
}

}  // namespace cookplay
