/*
 * Plays the fortune cookies from cutting the block to eating, in two ways. One list aims at known
 * places on the board, and the other follows what the hand on the screen shows. Their six entries
 * match step for step. Within a step, the picture that ends one action is often the one that the
 * next action takes hold of, so the order of the calls matters.
 */
#include "support/playthroughs/Fortune.h"

#include "support/Playthroughs.h"
#include "support/playthroughs/ByHand.h"
#include "support/playthroughs/Common.h"

namespace cookplay::fortune {
namespace {

constexpr const char* tray = "fc_p4_tray.png";

// Takes a function and not a point, so the place is worked out afresh for each tap.
void tapUntil(Player& player, std::string_view goal, const Condition& reached, Point (*place)()) {
  player.keepTrying(goal, reached, [&] { player.tap(place()); });
}

// The star covers the pictures of both states, so the same place serves to switch the oven on and
// off.
Point ovenSwitch() { return Player::middleOf("cooking_p3_ovenswitch*.png"); }

void mixDough(Player& player) {
  const std::string flour = "noddles_flour_tool_thumb.png";
  addWaterAndSalt(player);
  // The goal is the flour and not an empty dish: pieces of butter are carried over until the flour
  // comes up.
  player.dragUntil(butterOnDish, overMixingBowl(), Player::seeing(flour));
  player.dragUntil(flour, mixingBowl(), Player::seeing("noddle_bowlPoweder.png"));
  stirDough(player);
}

void crankCookies(Player& player) { crankWrappers(player, "fc_p2_cookie_inPlate.png"); }

void foldCookies(Player& player) {
  for (int place = 0; place < 6; ++place) {
    player.dragUntil(flatCookie, cupRim(), Player::seeing(cookieOnCup));
    foldOntoTray(player, place);
  }
}

// Looks for the tray before measuring it. The tray must be within 1 of its resting place, while
// loadOven lets go at {465, 450}, about 3.6 board units away, so reaching the drop point is not
// enough.
bool isTrayInOven() { return Player::sees(tray) && distance(Player::middleOf(tray), onScreen({462, 448})) < 1; }

void bakeCookies(Player& player) {
  loadOven(player);
  tapUntil(player, "the oven to be on", Player::seeing(switchOn), ovenSwitch);
  player.waitUntil("baked cookies", Player::notSeeing("fc_p4_tray_FortuneCookie_1.png"));
  tapUntil(player, "the oven to be off", Player::seeing(switchOff), ovenSwitch);
  // The negated test also holds while no tray can be seen at all.
  tapUntil(player, "the tray to come out", std::not_fn(isTrayInOven), doorWindow);
}

// The hand shows the first piece of butter the way to the bowl, and the player carries the others the same way.
void mixDoughByHand(Player& player) { followHandAndStir(player, carryingTheRest(player, butterOnDish)); }

void eatCookies(Player& player) { player.dragUntil(bakedCookie, eaterMouth(), Player::isStepDone); }

}  // namespace

Point overMixingBowl() { return onScreen({430, 444}); }

Point cupRim() { return onScreen({565, 290}); }

Point openDoorHandle() { return onScreen({448, 350}); }

Point doorWindow() { return onScreen({437, 475}); }

void addWaterAndSalt(Player& player) {
  player.dragUntil("water_Thumb_Jug.png", mixingBowl(), Player::seeing("soupview_bowlWater.png"));
  player.dragUntil("frenchfry_btl_Salt_1.png", mixingBowl(), Player::seeing("juice_mixturejugitem4.png"));
  player.waitFor(butterOnDish);
}

void foldOntoTray(Player& player, int place) {
  // Counted before the drag, so that cookies from earlier rounds do not pass for this one: with
  // two on the tray, the drag goes on until there are three.
  const int trayed = Player::count(cookieOnTray);
  tapUntil(player, "a folded cookie", Player::notSeeing(cookieOnCup), cupRim);
  player.dragUntil(foldedOnCup, Player::sprites(cookieOnTray).at(place).box.centre(), [&] {
    return Player::count(cookieOnTray) > trayed;
  });
}

void loadOven(Player& player) {
  player.dragUntil(tray, onScreen({465, 450}), isTrayInOven);
  tapUntil(player, "a shut door", Player::seeing(shutDoor), openDoorHandle);
}

}  // namespace cookplay::fortune

namespace cookplay {

std::vector<Playthrough> fortunePlaythroughs() {
  using namespace fortune;
  return {cutOnBoard, mixDough, crankCookies, foldCookies, bakeCookies, eatCookies};
}

std::vector<Playthrough> fortuneByHand() {
  const auto crankByHand = [](Player& player) {
    crankByTheGlowingKnob(player, "momos_machine_part_4.png", "the cookie machine to do its work", Player::isStepDone);
  };
  const auto eatByHand = [](Player& player) { feedTheWayTheHandShowed(player, {fortune::bakedCookie}); };
  return {followHandToTheEnd, fortune::mixDoughByHand, crankByHand, followHandToTheEnd, followHandToTheEnd, eatByHand};
}

}  // namespace cookplay
