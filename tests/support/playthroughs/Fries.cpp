#include "support/playthroughs/Fries.h"

#include <array>
#include <optional>

#include "state/Sounds.h"
#include "support/Playthroughs.h"
#include "support/playthroughs/ByHand.h"
#include "support/playthroughs/Common.h"

namespace cookplay::fries {
namespace {

constexpr const char* anyStrip = "potato_leavesset_?.png";
constexpr const char* emptyStrainer = "potato_jaro_tool.png";
constexpr const char* fullStrainer = "potato_jaro_tool1.png";
constexpr std::array stripColumns{401.0, 449.0, 502.0, 545.0};

void cutPotato(Player& player) {
  cutFace(player);
  player.keepTrying("the other face", Player::seeing(anyStrip), [&] { player.tap(onScreen({480, 440})); });
  cutFace(player);
}

void crankFries(Player& player) {
  player.keepTrying("two portions", Player::seeing("Plate_French_Fries_2.png"), [&] {
    // The grip lies on the handle's knob, wherever that has been left.
    if (!player.pickUp("Potato_Waste.png")) return;
    player.circle(onScreen({847, 430}), {70, 70}, 3.6s);
    player.lift();
  });
}

void fryBothPortions(Player& player) {
  for (const int portion : {1, 2}) {
    dropIntoOil(player, portion);
    liftAndServe(player, portion);
  }
}

void seasonAndEat(Player& player) {
  const Point plate = onScreen({512, 215});
  for (const char* bottle : {"frenchfry_btl_Salt_1.png", "frenchfry_btl_Salt_2.png"}) {
    const int shakes = player.heard("SaltSound 2.mp3");
    player.dragUntil(bottle, plate, [&] { return player.heard("SaltSound 2.mp3") > shakes; });
  }
  player.keepTrying(
      "a dipped fry",
      [&] { return player.heard("sauceapply.mp3") > 0; },
      [&] {
        if (!player.pickUp(plate)) return;
        player.glideTo(Player::middleOf("frenchfries_Sauce.png"));
        player.glideTo(onScreen({512, 360}));
        player.lift();
      });
  player.keepTrying("an empty plate", Player::isStepDone, [&] { feedFry(player); });
}

}  // namespace

Point aboveStrip(int strip) { return onScreen({stripColumns.at(strip - 1), 330}); }

Point belowStrip(int strip) { return onScreen({stripColumns.at(strip - 1), 150}); }

void cutFace(Player& player) {
  player.waitFor(anyStrip);
  player.keepTrying("a peeled face", Player::notSeeing(anyStrip), [&] {
    if (!player.pickUp("frenchfris_Knife_1.png")) return;
    for (int strip = 1; strip <= std::ssize(stripColumns); ++strip) {
      if (!Player::sees(numbered("potato_leavesset_%d.png", strip))) continue;
      player.glideTo(aboveStrip(strip));
      player.glideTo(belowStrip(strip));
      player.glideTo(aboveStrip(strip));
    }
    player.lift();
  });
}

void dropIntoOil(Player& player, int portion) {
  player.dragUntil(numbered("Plate_French_Fries_%d.png", portion),
                   onScreen({335, 465}),
                   Player::seeing("stove_French_Fries_?.png"));
}

void liftAndServe(Player& player, int portion) {
  player.keepTrying("a full strainer", Player::seeing(fullStrainer), [&] {
    if (Player::sees(emptyStrainer)) player.tap(emptyStrainer);
  });
  player.dragUntil(fullStrainer,
                   onScreen({700, 260}),
                   Player::seeing(numbered("Plate_French_Fries_fried_%d.png", portion)));
}

bool feedFry(Player& player) { return player.drag("Plate_French_Fries_fried_?.png", eaterMouth()); }

// --- By the hand alone.

namespace {

constexpr const char* anyKnife = "frenchfris_Knife_?.png";

// The knife cuts with its round tip, at the top of its drawing and in the middle of its picture.
Point knifeTip() {
  const Sighting knife = Player::find(anyKnife);
  return {knife.box.centre().x, Player::drawnPart(knife).top()};
}

// With the knife in hand, strokes its tip down the dotted line in the middle of each strip that is left, from above
// the strip's drawing to below it, as the arrow beside the blade asks.
void strokeDownEachStrip(Player& player) {
  const Point tipFromFinger = knifeTip() - player.finger();
  for (const Sighting& strip : Player::findAll(anyStrip)) {
    const Rect peel = Player::drawnPart(strip);
    const double line = strip.box.centre().x;
    const Point above{line, peel.top() + peel.size.height / 2};
    player.glideTo(above - tipFromFinger);
    player.glideTo(Point{line, peel.bottom()} - tipFromFinger);
    player.glideTo(above - tipFromFinger);
  }
  player.lift();
}

// Picks the knife up where the hand once did, and cuts what is left of the face that is up.
void cutFaceWithKnifeFrom(Player& player, Point knife) {
  player.keepTrying("a peeled face", Player::notSeeing(anyStrip), [&] {
    if (player.pickUp(knife)) strokeDownEachStrip(player);
  });
}

// The hand brings the knife to the potato, and the pictures ask for the rest: the strokes down, and the tap on the
// arrows that roll the potato over.
void cutPotatoByHand(Player& player) {
  const HandShowing toThePotato = watchHandOnce(player);
  const int picks = player.heard(sfx::pick);
  player.trace(toThePotato);
  if (player.heard(sfx::pick) > picks) {
    strokeDownEachStrip(player);
  } else {
    player.lift();
  }
  cutFaceWithKnifeFrom(player, toThePotato.start());
  player.keepTrying("the other face", Player::seeing(anyStrip), [&] {
    if (Player::sees("potato_flip_effect_?.png")) player.tap("potato_flip_effect_?.png");
  });
  cutFaceWithKnifeFrom(player, toThePotato.start());
}

void crankFriesByHand(Player& player) {
  crankByTheGlowingKnob(player,
                        "potato_machine_part_5.png",
                        "two portions",
                        Player::seeing("Plate_French_Fries_2.png"));
}

// The full strainer shows an arrow to the plate, and is carried there by its middle.
void serveByHand(Player& player, int portion) {
  player.keepTrying("a full strainer", Player::seeing(fullStrainer), [&] { player.followHand(); });
  player.keepTrying("fries on the plate", Player::seeing(numbered("Plate_French_Fries_fried_%d.png", portion)), [&] {
    const Point plate = Player::middleOf("potato_Plate.png");
    if (!player.pickUp(fullStrainer)) return;
    player.glideTo(player.finger() + plate - Player::middleOf(fullStrainer));
    player.lift();
  });
}

// The hand shows the first portion into the oil. The second comes back to the same place when the first is served,
// and goes the same way.
void fryBothByHand(Player& player) {
  std::optional<HandShowing> intoTheOil;
  for (const int portion : {1, 2}) {
    player.keepTrying("fries in the oil", Player::seeing("stove_French_Fries_?.png"), [&] {
      if (!intoTheOil) intoTheOil = player.watchHand();
      if (intoTheOil) player.imitate(*intoTheOil);
    });
    serveByHand(player, portion);
  }
}

void eatFriesByHand(Player& player) { feedTheWayTheHandShowed(player, {"Plate_French_Fries_fried_?.png"}); }

}  // namespace

}  // namespace cookplay::fries

namespace cookplay {

std::vector<Playthrough> friesPlaythroughs() {
  using namespace fries;
  return {cutPotato, crankFries, fryBothPortions, seasonAndEat};
}

std::vector<Playthrough> friesByHand() {
  using namespace fries;
  return {cutPotatoByHand, crankFriesByHand, fryBothByHand, eatFriesByHand};
}

}  // namespace cookplay
