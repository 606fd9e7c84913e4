/*
 * Plays the spring rolls as five playthroughs: batter, filling, wrapping, frying and eating. They
 * are built from smaller moves that tests can also call alone, and a move relies on the state that
 * the one before it has left on the screen. Progress is read from the game's pictures, or from the
 * sounds the player has heard where no picture is waited for. A second set plays the same steps by
 * the hand's showing, with its own ways to stir and to eat.
 */
#include "support/playthroughs/SpringRolls.h"

#include <array>
#include <optional>

#include "engine/AssetFolder.h"
#include "state/Sounds.h"
#include "support/Playthroughs.h"
#include "support/playthroughs/ByHand.h"
#include "support/playthroughs/Common.h"
#include "support/playthroughs/Wok.h"

namespace cookplay::springroll {
namespace {

// As the wrapper's frames show them.
struct Arrow {
  // Both ends are points of the drawing board, and go through onScreen before a finger uses them.
  Point tail;
  Point head;
};

// In the order of the folds, since the index is also the number of folds already done. Each arrow
// is 140 long: the first runs from y 241 to 381, the second from x 451 to 311.
constexpr std::array<Arrow, 7> foldArrows{{
    {{293, 241}, {293, 381}},
    {{451, 405}, {311, 405}},
    {{123, 405}, {263, 405}},
    {{299, 319}, {299, 459}},
    {{296, 378}, {296, 518}},
    {{297, 425}, {297, 565}},
    {{296, 479}, {296, 619}},
}};

// The goal is fixed when the condition is made, so earlier sounds do not count: after 4 hearings,
// 6 more means a goal of 10. The player is held by reference and the effect as a view, so both
// must outlive the condition.
Condition hearingMore(const Player& player, std::string_view effect, int times) {
  return [&player, effect, goal = player.heard(effect) + times] { return player.heard(effect) >= goal; };
}

// The rolls of this picture that can be seen to the left of the small dish's place.
std::vector<Sighting> rollsOffDish(const std::string& picture) {
  // A roll is judged by the centre of its box. The dish's place is at x 660 on the board, so a
  // roll that lies there is beyond the limit of 520 and is dropped from the list.
  std::vector<Sighting> rolls = Player::findAll(picture);
  std::erase_if(rolls, [](const Sighting& roll) { return roll.box.centre().x > onScreen({520, 0}).x; });
  return rolls;
}

// The finger holds the spoon at (220, 80) from its bowl, in board units. The difference of the two
// mapped points turns that into a distance on the screen, which can be added to the roll's centre
// there.
Point spoonBowlUnder(const Sighting& roll) { return roll.box.centre() + spoonBowlAt({0, 0}) - onScreen({0, 0}); }

// One stroke from the wok to the dish. A spoon that was let go during a scoop follows any finger that moves.
void serveScoop(Player& player) {
  // An attempt without a spoon in sight does nothing, and leaves it to the caller to try again.
  if (!Player::sees(servingSpoon)) return;
  player.press(Player::middleOf(servingSpoon));
  if (!player.fumbles(servingSpoon)) {
    player.glideTo(spoonBowlAt({343, 438}));
    player.wait(0.5s);
    player.glideTo(spoonOverDish());
  }
  player.lift();
  player.wait(0.4s);
}

void makeWrapperBatter(Player& player) { makeBatter(player, "springroll_flourtool.png"); }

void makeFilling(Player& player) {
  cookFilling(player);
  player.keepTrying("a dish of filling", Player::isStepDone, [&] { serveScoop(player); });
}

void wrapThreeRolls(Player& player) {
  // A round needs the dish of the last one to be gone, or the next filling would start while the
  // finished roll is still in sight. All seven folds are made for each roll.
  for (int roll = 0; roll < 3; ++roll) {
    spreadWrapper(player);
    fillWrapper(player);
    foldWrapper(player, std::ssize(foldArrows));
    plateRoll(player);
    player.waitUntil("the dish to leave", Player::notSeeing(smallDish));
  }
}

void fryRolls(Player& player) {
  tipRollsIn(player);
  liftRollsOut(player);
}

void eatEverything(Player& player) {
  drinkSoup(player, 2);
  eatRolls(player);
  drinkSoup(player, 2);
}

// The eater's hand shows one roll going from the dish to the mouth, until one does. The other rolls, and the soup, are
// brought there in the same way.
void eatEverythingByHand(Player& player) {
  // The mouth is not a fixed point here: it is where the shown movement ends, and it then serves
  // for the other rolls and for the soup.
  const HandShowing showing = watchHandOnce(player);
  const Point mouth = showing.end();
  player.imitate(showing);
  player.wait(2.5s);
  const auto rollsOnDish = [] {
    const Rect dish = Player::find("srv_p4_dish_eating.png").box;
    std::vector<Sighting> rolls = Player::findAll(servedRoll);
    // Rolls that are not over the dish, such as one on its way to the mouth, are left out by the
    // centre of their box.
    std::erase_if(rolls, [&dish](const Sighting& roll) { return !dish.contains(roll.box.centre()); });
    return rolls;
  };
  // Each attempt moves one roll, or one spoonful once the dish has no rolls left. The end of the
  // step is what stops it, not the number of rolls.
  player.keepTrying("an empty plate and bowl", Player::isStepDone, [&] {
    const std::vector<Sighting> rolls = rollsOnDish();
    if (rolls.empty()) {
      spoonSoupTo(player, "eattingview_rv_p6_soup_spoon.png", "eattingview_rv_p6_soup.png", mouth);
      return;
    }
    if (!player.pickUp(rolls.front().box.centre())) return;
    player.glideTo(mouth);
    player.lift();
    player.wait(2.5s);
  });
}

}  // namespace

void cookFilling(Player& player) {
  pourOil(player);
  addVegetables(player, Player::seeing(whisk));
  stirWok(player, Player::seeing(sauceBottle));
  pourSoySauce(player);
  addSpices(player);
  pourChilliSauce(player);
  stirWok(player, Player::seeing(servingSpoon));
}

// The drag of the empty spoon counts as the tap that dips it.
void spreadWrapper(Player& player) { player.dragUntil(spiceSpoon, onScreen({137, 405}), Player::seeing(servingSpoon)); }

// The first drag loads the spoon at the dish, and the second empties it over the wrapper. The
// first picture of the wrapper's folding, number 3, shows that the filling has landed.
void fillWrapper(Player& player) {
  player.dragUntil(servingSpoon, spoonOverDish(), Player::seeing(fillingOnSpoon));
  player.dragUntil(servingSpoon, spoonBowlAt({299, 355}), Player::seeing(foldedWrapper(0)));
}

// The pictures start at 3: no folds give p2_srv_wrapper_ani_3.png, and two give
// p2_srv_wrapper_ani_5.png.
std::string foldedWrapper(int folds) { return numbered("p2_srv_wrapper_ani_%d.png", 3 + folds); }

void foldWrapper(Player& player, int folds) {
  for (int fold = 0; fold < folds; ++fold) {
    // A fold is done when the picture from before it has gone, so fold 0 waits for number 3 to
    // disappear. More than seven folds would make at() throw std::out_of_range.
    player.keepTrying("a fold", Player::notSeeing(foldedWrapper(fold)), [&] {
      player.press(onScreen(foldArrows.at(fold).tail));
      if (!player.fumbles(foldedWrapper(fold))) player.glideTo(onScreen(foldArrows.at(fold).head));
      player.lift();
    });
  }
}

void plateRoll(Player& player) {
  const auto isPlated = [] { return rollsOffDish(rawRoll).empty(); };
  // The roll must be seen first. The goal below is that no raw roll is left off the dish, which
  // would also hold before the roll has appeared.
  player.waitUntil("the roll", [] { return !rollsOffDish(rawRoll).empty(); });
  player.keepTrying("the roll on the dish", isPlated, [&] {
    if (!player.pickUp(rollsOffDish(rawRoll).front().box.centre())) return;
    player.glideTo(onScreen({660, 530}));
    player.lift();
    player.wait(0.4s);
  });
}

void tipRollsIn(Player& player) {
  // The splashes heard so far are counted before the drag begins, so only a new one ends it.
  player.dragUntil(smallDish, onScreen({333, 533}), hearingMore(player, "waterSplash.mp3", 1));
}

// One attempt is one drag of the spoon: under a roll when it is empty, to the dish when it is
// loaded. A roll therefore takes at least two attempts, and what the spoon does next is worked out
// afresh from the screen.
void liftRollsOut(Player& player) {
  player.keepTrying("three fried rolls", Player::isStepDone, [&] {
    if (!Player::sees(servingSpoon)) return;
    const Rect spoon = Player::find(servingSpoon).box;
    const std::vector<Sighting> rolls = rollsOffDish(friedRoll);
    // The spoon counts as loaded if the last roll found has its centre inside the spoon's box.
    // With no rolls left off the dish it also goes to the dish, so front() is only reached with a
    // roll in the list.
    const bool isLoaded = !rolls.empty() && spoon.contains(rolls.back().box.centre());
    player.drag(servingSpoon, isLoaded || rolls.empty() ? spoonOverDish() : spoonBowlUnder(rolls.front()));
  });
}

void eatRolls(Player& player) {
  player.keepTrying("an empty plate", hearingMore(player, sfx::eating, 6), [&] {
    // The last argument changes as the rolls go, and stays from 1 to 3: three rolls in sight give
    // 1, two give 3, and one gives 2.
    dipAndFeed(player, servedRoll, 1 + Player::count(servedRoll) % 3);
  });
}

// Only the drinks heard after this call count, so the second call in a meal needs its own
// spoonfuls.
void drinkSoup(Player& player, int spoonfuls) {
  player.keepTrying("the soup", hearingMore(player, "drinkGlass.mp3", spoonfuls), [&] { feedSideSoup(player); });
}

}  // namespace cookplay::springroll

namespace cookplay {

std::vector<Playthrough> springRollPlaythroughs() {
  using namespace springroll;
  return {makeWrapperBatter, makeFilling, wrapThreeRolls, fryRolls, eatEverything};
}

// In step order, like the list above. Only the stirring and the meal need more than following the
// hand to the end.
std::vector<Playthrough> springRollByHand() {
  return {followHandToTheEnd,
          [](Player& player) {
            stirWhereTheHandTaps(player, whisk, {"p1_srv_ani_mix_*.png", "p1_srv_kadai_item?.png"}, Player::isStepDone);
          },
          followHandToTheEnd,
          followHandToTheEnd,
          springroll::eatEverythingByHand};
}

}  // namespace cookplay
