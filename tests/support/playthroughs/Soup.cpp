/*
 * Plays the soup as three playthroughs: the batter, the wok, then the garnish and the eating. The
 * moves wait for pictures: one ends when the sight of the next tool or of the changed food shows
 * that it worked. Bottles, spices and stirring come from the shared wok moves, to which this code
 * adds the soup's own places and pourings. A second set plays the same three steps by following
 * the hand.
 */
#include "support/playthroughs/Soup.h"

#include "support/Playthroughs.h"
#include "support/playthroughs/ByHand.h"
#include "support/playthroughs/Common.h"
#include "support/playthroughs/Wok.h"

namespace cookplay::soup {
namespace {

void makeCornflourBatter(Player& player) { makeBatter(player, "soupview_flourtool.png"); }

// The wok is stirred twice: first until the sauce bottle comes, and again after the batter and the
// water, which ends the step.
void cookSoup(Player& player) {
  fillWok(player);
  stirWok(player, Player::seeing(sauceBottle));
  pourSoySauce(player);
  addSpices(player);
  pourChilliSauce(player);
  thickenAndThin(player);
  stirWok(player, Player::isStepDone);
}

void garnishAndEat(Player& player) {
  sprinkleCoriander(player);
  player.keepTrying("the last spoonful", Player::isStepDone, [&] { feedSpoonful(player); });
}

}  // namespace

void fillWok(Player& player) {
  pourOil(player);
  addVegetables(player, Player::seeing(whisk));
}

void thickenAndThin(Player& player) {
  player.dragUntil("noddles_Back_Part.png", wokSide(), Player::seeing("p1_soup_flourpourani_?.png"));
  player.dragUntil("water_Thumb_Jug.png", wokSide(), Player::seeing("p1_soupview_kadai_water.png"));
}

void sprinkleCoriander(Player& player) {
  player.dragUntil("EV_soupview_p2_corainderbowl.png", onScreen({480, 215}), Player::seeing("coriander.png"));
}

Point overSoup() { return onScreen({580, 272}); }

Point overMouth() { return onScreen({580, 465}); }

void feedSpoonful(Player& player) { feedSoup(player, spoon, overSoup(), overMouth()); }

}  // namespace cookplay::soup

namespace cookplay {

std::vector<Playthrough> soupPlaythroughs() {
  using namespace soup;
  return {makeCornflourBatter, cookSoup, garnishAndEat};
}

std::vector<Playthrough> soupByHand() {
  const auto cookSoup = [](Player& player) {
    const std::vector<std::string> food = {"p1_kadai_ani_mix_*.png", "p1_soup_kadai_item?.png"};
    followHandUntil(player, Player::seeing(whisk));
    // This stirring ends when the whisk goes, so that the hand can be followed again until the
    // whisk returns. The second one ends with the step.
    stirWhereTheHandTaps(player, whisk, food, Player::notSeeing(whisk));
    followHandUntil(player, Player::seeing(whisk));
    stirWhereTheHandTaps(player, whisk, food, Player::isStepDone);
  };
  return {followHandToTheEnd, cookSoup, repeatWhatTheHandShowed};
}

}  // namespace cookplay
