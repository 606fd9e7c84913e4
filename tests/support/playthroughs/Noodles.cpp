/*
 * Plays the noodles from dough to empty plate, with known places in one list and by the hand's
 * showing in the other. The toppings take the most care, since they lie in a list that scrolls: a
 * drag has to leave it sideways before it heads for the noodles. The number of toppings already
 * placed decides where the next one goes and tells whether it has landed.
 */
#include "support/playthroughs/Noodles.h"

#include <array>

#include "support/Playthroughs.h"
#include "support/playthroughs/ByHand.h"
#include "support/playthroughs/Common.h"

namespace cookplay::noodles {
namespace {

constexpr const char* saucedNoodles = "noddles_platesauceapply_?.png";
constexpr const char* placedTopping = "noddles_toppinguseextra_?.png";

void crankNoodles(Player& player) {
  player.keepTrying("a full plate", Player::seeing("noddles_plate_ani_[89].png"), [&] {
    if (!player.pickUp("noddles_rollerpart.png")) return;
    player.circle(onScreen({240, 437}), {100, 100}, 4.5s);
    player.lift();
  });
}

void boilNoodles(Player& player) {
  player.dragUntil("noddles_plate_ani_9.png", onScreen({350, 400}), Player::seeing("Noodlesstove_In_Bowl.png"));
}

// Entries of the list of playthroughs take a player and nothing else, so the sauce is fixed here.
void pourFirstSauce(Player& player) { pourSauce(player, 1); }

void scrollTowards(Player& player, const std::string& button) {
  const std::string list = "noddle_topping_Panel.png";
  if (!Player::sees(list)) return;
  const Point middle = Player::middleOf(list);
  // Asks sprites and not find, as the button is out of sight when this is called. Heights grow
  // upwards and the list moves with the finger: for a button at 500 and a middle at 300, the
  // finger goes down to 100, which brings the button down into view.
  const bool isAbove = Player::sprites(button).at(0).box.centre().y > middle.y;
  player.press(middle);
  player.glideTo(middle + Point{0, isAbove ? -200.0 : 200.0});
  player.lift();
}

void garnishAndEat(Player& player) {
  for (const int kind : {6, 5, 4}) addTopping(player, kind);
  serve(player);
  player.keepTrying("an empty plate", Player::isStepDone, [&] {
    // Toppings are eaten first, and the noodles once no topping is left to see.
    feed(player, Player::sees(placedTopping) ? placedTopping : saucedNoodles);
  });
}

// The toppings have no hand. Their list invites a drag out of it, sideways so that it does not scroll, onto the
// noodles, a different one each time, until the done button pulses. After that, the eater's hand shows the way to the
// mouth.
void garnishAndEatByHand(Player& player) {
  const std::string doneButton = "SettingItem_done.png";
  int taken = 0;
  player.keepTrying("the done button", Player::seeing(doneButton), [&] {
    const std::vector<Sighting> buttons = Player::findAll("noddle_topping_panel_?.png");
    // Leaves before the count goes up, and keeps the remainder below from dividing by zero.
    if (buttons.empty() || !Player::sees(saucedNoodles)) return;
    // The count goes up even if this try fails, so the next one moves on to another button. It has
    // already risen when the landing place is chosen: the first try takes button 0 and aims at 0.5
    // of the noodles' width, the second button 1 and 0.6, the third button 2 and 0.4.
    const Point button = buttons.at(taken++ % buttons.size()).box.centre();
    const Rect noodles = Player::drawnPart(Player::find(saucedNoodles));
    const std::array across{0.4, 0.5, 0.6};
    player.press(button);
    player.glideTo({Player::find("noddle_topping_Panel.png").box.left(), button.y});
    player.glideTo({noodles.left() + across.at(taken % across.size()) * noodles.size.width, noodles.centre().y});
    player.lift();
  });
  player.keepTrying("the dining room", Player::seeing("eattingview_bg.png"), [&] {
    if (Player::sees(doneButton)) player.tap(doneButton);
  });
  feedTheWayTheHandShowed(player, {placedTopping, saucedNoodles});
}

}  // namespace

void pourSauce(Player& player, int sauce) {
  player.dragUntil(numbered("noddle_bowl_Sauce_%d.png", sauce), onScreen({310, 300}), Player::seeing(saucedNoodles));
}

void addTopping(Player& player, int kind) {
  const std::string button = numbered("noddle_topping_panel_%d.png", kind);
  const int placed = Player::count(placedTopping);
  // Spreads the toppings over six spots before one repeats: the first goes to {250, 320}, the
  // second to {310, 355}, the third to {370, 320} and the fourth to {250, 355}.
  const Point spot{250.0 + 60 * (placed % 3), 320.0 + 35 * (placed % 2)};
  player.keepTrying(
      "a topping on the noodles",
      [&] { return Player::count(placedTopping) > placed; },
      [&] {
        // Scrolling uses up this try, and the button is looked for again in the next.
        if (!Player::sees(button)) return scrollTowards(player, button);
        // A topping is taken by a move, not by a press. Going sideways first keeps the list from scrolling.
        player.press(Player::middleOf(button));
        player.glideTo({onScreen({700, 0}).x, player.finger().y});
        // After a fumble the finger is still lifted, but short of the noodles. The count does not
        // rise, and the topping is tried again.
        if (!player.fumbles(button)) player.glideTo(onScreen(spot));
        player.lift();
      });
}

void serve(Player& player) {
  player.keepTrying("the dining room", Player::seeing("eattingview_bg.png"), [&] {
    if (Player::sees("SettingItem_done.png")) player.tap("SettingItem_done.png");
  });
}

void feed(Player& player, const std::string& picture) { player.drag(picture, eaterMouth()); }

}  // namespace cookplay::noodles

namespace cookplay {

std::vector<Playthrough> noodlesPlaythroughs() {
  using namespace noodles;
  return {makeDough, crankNoodles, boilNoodles, pourFirstSauce, garnishAndEat};
}

std::vector<Playthrough> noodlesByHand() {
  const auto crank = [](Player& player) {
    crankByTheGlowingKnob(player, "noddles_rollerpart.png", "a full plate", Player::isStepDone);
  };
  return {followHandAndStir, crank, followHandToTheEnd, followHandToTheEnd, noodles::garnishAndEatByHand};
}

}  // namespace cookplay
