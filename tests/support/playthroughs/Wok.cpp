/*
 * Holds the moves for batter, wok and soup that the dishes have in common. Most drag a tool to a
 * fixed place until a condition on the screen holds; stirring and feeding are single attempts that
 * have to be repeated. Places are given on the drawing board and turned into screen points by
 * onScreen, so callers can hand them straight to the player.
 */
#include "support/playthroughs/Wok.h"

#include "support/playthroughs/Common.h"

namespace cookplay {

void makeBatter(Player& player, const std::string& flour) {
  player.dragUntil("water_Thumb_Jug.png", mixingBowl(), Player::seeing("soupview_bowlWater.png"));
  player.dragUntil(flour, mixingBowl(), Player::seeing("soupview_bowlflour.png"));
  player.keepTrying("batter", Player::seeing("soupview_bowlmixani?.png"), [&] {
    // The whisk is tapped only while it is in sight. Otherwise the attempt passes without a touch,
    // and the picture of the mixed batter is looked for again.
    if (Player::sees("soupview_sidetool1.png")) player.tap("soupview_sidetool1.png");
  });
}

Point wokSide() { return onScreen({519, 453}); }

Point overFood() { return onScreen({336, 526}); }

Point stirringPoint() { return onScreen({380, 612}); }

// The finger is 220 to the right of the bowl and 80 further in y. For the dish at (660, 530) that
// puts it at (880, 610) on the board.
Point spoonBowlAt(Point board) { return onScreen(board + Point{220, 80}); }

Point spoonOverDish() { return spoonBowlAt({660, 530}); }

void pourOil(Player& player) { player.dragUntil(oilBottle, wokSide(), Player::seeing("potato_kadai_oil.png")); }

void addVegetables(Player& player, const Condition& done) {
  player.dragUntil(vegetableDish, onScreen({339, 503}), done);
}

void stirWok(Player& player, const Condition& done) {
  player.keepTrying("stirred food", done, [&] {
    // Without a hold on the whisk there is nothing to circle with, so the attempt ends and the
    // next one grabs again.
    if (!player.pickUp(whisk, {15, 40})) return;
    player.circle(stirringPoint(), {60, 20}, 4.5s);
    player.lift();
  });
}

void pourSoySauce(Player& player) {
  player.dragUntil(sauceBottle, wokSide(), Player::seeing("p1_soupview_kadai_sauce.png"));
}

// The drag of an empty spoon counts as the tap that dips it.
void addSpices(Player& player) { player.dragUntil(spiceSpoon, overFood(), Player::seeing(chilliBottle)); }

void pourChilliSauce(Player& player) {
  player.dragUntil(chilliBottle, wokSide(), Player::seeing("p1_soupview_kadai_chillisauce.png"));
}

// A spoon that was let go during a scoop cannot be picked, but follows any finger that moves.
void feedSoup(Player& player, const std::string& spoon, Point overSoup, Point overMouth) {
  if (!Player::sees(spoon)) return;
  player.press(Player::middleOf(spoon));
  if (!player.fumbles(spoon)) {
    player.glideTo(overSoup);
    player.wait(0.6s);
    player.glideTo(overMouth);
  }
  // The finger is lifted after a fumble too, without having moved, so that the next attempt starts
  // with no finger down.
  player.lift();
  player.wait(0.6s);
}

void feedSideSoup(Player& player) {
  feedSoup(player, "eattingview_rv_p6_soup_spoon.png", onScreen({340, 360}), onScreen({572, 545}));
}

}  // namespace cookplay
