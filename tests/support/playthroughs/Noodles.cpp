#include "support/playthroughs/Noodles.h"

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

void pourFirstSauce(Player& player) { pourSauce(player, 1); }

void scrollTowards(Player& player, const std::string& button) {
  const std::string list = "noddle_topping_Panel.png";
  if (!Player::sees(list)) return;
  const Point middle = Player::middleOf(list);
  const bool isAbove = Player::sprites(button).at(0).box.centre().y > middle.y;
  player.press(middle);
  player.glideTo(middle + Point{0, isAbove ? -200.0 : 200.0});
  player.lift();
}

void garnishAndEat(Player& player) {
  for (const int kind : {6, 5, 4}) addTopping(player, kind);
  serve(player);
  player.keepTrying("an empty plate", Player::isStepDone, [&] {
    feed(player, Player::sees(placedTopping) ? placedTopping : saucedNoodles);
  });
}

}  // namespace

void pourSauce(Player& player, int sauce) {
  player.dragUntil(numbered("noddle_bowl_Sauce_%d.png", sauce), onScreen({310, 300}), Player::seeing(saucedNoodles));
}

void addTopping(Player& player, int kind) {
  const std::string button = numbered("noddle_topping_panel_%d.png", kind);
  const int placed = Player::count(placedTopping);
  const Point spot{250.0 + 60 * (placed % 3), 320.0 + 35 * (placed % 2)};
  player.keepTrying(
      "a topping on the noodles",
      [&] { return Player::count(placedTopping) > placed; },
      [&] {
        if (!Player::sees(button)) return scrollTowards(player, button);
        // A topping is taken by a move, not by a press. Going sideways first keeps the list from scrolling.
        player.press(Player::middleOf(button));
        player.glideTo({onScreen({700, 0}).x, player.finger().y});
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
  return {followHandAndStir, crank, followHandToTheEnd, followHandToTheEnd, followHandToTheEnd};
}

}  // namespace cookplay
