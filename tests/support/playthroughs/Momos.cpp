/*
 * Plays the momos from dough to empty plate, once with known places and once by following the
 * hand. The stove is the intricate part: startCooking and cook repeat the same small decision,
 * tendStove, and differ only in the picture or state that ends them. As tendStove goes by what is
 * on the screen and remembers nothing, it can pick up the work at whatever point it finds it.
 */
#include "support/playthroughs/Momos.h"

#include "support/Playthroughs.h"
#include "support/playthroughs/ByHand.h"
#include "support/playthroughs/Common.h"

namespace cookplay::momos {
namespace {

constexpr const char* wrapper = "Momo_Roll.png";
constexpr const char* anyMomo = "momos_complete?.png";

Point pan() { return onScreen({325, 450}); }

void crankMomoWrappers(Player& player) { crankWrappers(player, wrapper); }

void fillAndFold(Player& player) {
  // Without this wait, the goal below would already hold before the first wrapper appears, and
  // nothing would be folded.
  player.waitFor(wrapper);
  player.keepTrying("the last wrapper to be folded", Player::notSeeing(wrapper), [&] {
    // The wrapper found last is taken as the top one.
    const Point topOfPile = Player::findAll(wrapper).back().box.centre();
    // With filling in sight the tap folds the wrapper, and otherwise the bowl is brought to it
    // first.
    if (Player::sees("Momo_Veg.png")) {
      player.tap(topOfPile);
    } else {
      player.drag("Momos_Bowl.png", topOfPile);
    }
  });
}

std::optional<Point> momoOnPlate() {
  if (!Player::sees("momos_Plate.png")) return std::nullopt;
  for (const Sighting& momo : Player::findAll(anyMomo)) {
    // Momos match the same pictures wherever they lie, so only one whose centre is within the
    // plate's box is still to be loaded.
    if (Player::find("momos_Plate.png").box.contains(momo.box.centre())) return momo.box.centre();
  }
  return std::nullopt;
}

// Does whatever the stove calls for at this moment.
void tendStove(Player& player, const std::string& container) {
  // One action for each call, in this order: pour, load, light. The hand is taken as a call for
  // the switch only when neither the container nor a momo on the plate is there to be moved.
  if (Player::sees(container)) {
    player.drag(container, pan());
  } else if (const std::optional<Point> momo = momoOnPlate()) {
    if (!player.pickUp(*momo)) return;
    player.glideTo(pan());
    player.lift();
  } else if (Player::sees("Common_hand.png")) {
    player.tap(stoveSwitch);
  }
}

void fryMomos(Player& player) { cook(player, oil); }

void eatWithEachDip(Player& player) {
  player.keepTrying("an empty plate", Player::isStepDone, [&] {
    // The number left picks the sauce, and stays within 1 to 3: six left gives 1, five gives 3,
    // four gives 2. A failed try leaves the count alone, so the same sauce is tried again.
    dipAndFeed(player, anyMomo, 1 + Player::count(anyMomo) % 3);
  });
}

}  // namespace

void startCooking(Player& player, const std::string& container) {
  player.keepTrying("a full pan", Player::seeing("momos_frypenTool.png"), [&] { tendStove(player, container); });
}

void cook(Player& player, const std::string& container) {
  player.keepTrying("cooked momos", Player::isStepDone, [&] { tendStove(player, container); });
}

}  // namespace cookplay::momos

namespace cookplay {

std::vector<Playthrough> momosPlaythroughs() {
  using namespace momos;
  return {makeDough, crankMomoWrappers, fillAndFold, fryMomos, eatWithEachDip};
}

std::vector<Playthrough> momosByHand() {
  const auto crank = [](Player& player) {
    crankByTheGlowingKnob(player, "momos_machine_part_4.png", "six wrappers", [] {
      return Player::count(momos::wrapper) >= 6;
    });
  };
  // The hand shows the first momo the way, to the pan or to the mouth, and the player carries the others the same way.
  const auto carryLikeTheHand = [](Player& player) {
    followHandAndStir(player, carryingTheRest(player, momos::anyMomo));
  };
  return {followHandAndStir, crank, followHandToTheEnd, carryLikeTheHand, carryLikeTheHand};
}

}  // namespace cookplay
