/*
 * Holds the gestures that playthroughs of several dishes have in common. The longer ones repeat an
 * attempt until a picture or a count shows that it worked, while gripping the machine and dipping
 * are single tries, left to the caller to repeat. Fixed places are written in board coordinates,
 * and onScreen turns them into window points when it is called, so a scene must be running by
 * then.
 */
#include "support/playthroughs/Common.h"

namespace cookplay {

Point onScreen(Point board) { return engine().scenes().running()->layer()->toWorld().apply(board); }

Point mixingBowl() { return onScreen({430, 384}); }

Point eaterMouth() { return onScreen({512, 435}); }

void makeDough(Player& player) {
  player.dragUntil("noddles_flour_tool_thumb.png", mixingBowl(), Player::seeing("noddle_bowlPoweder.png"));
  player.dragUntil("water_Thumb_Jug.png", mixingBowl(), Player::seeing("noddles_bowlWater.png"));
  stirDough(player);
}

void stirDough(Player& player) {
  const Point spoonHandle{90, 95};
  player.keepTrying("a ball of dough", Player::seeing("noddle_bowlPoweder4.png"), [&] {
    // A missed grip ends this try before the circle, so the finger draws nothing without the spoon
    // in hand.
    if (!player.pickUp("spoon_sidetool1.png", spoonHandle)) return;
    player.circle(onScreen({585, 566}), {70, 22}, 5s);
    player.lift();
  });
}

void cutOnBoard(Player& player) {
  const std::string knife = "fc_p0_knife*.png";
  const std::string cutBlock = "*_tofu_ani_4.png";
  player.keepTrying("a block in six pieces", Player::seeing(cutBlock), [&] {
    if (Player::sees(knife)) player.tap(knife);
  });
  // The block rides above the finger, so the finger ends a little short of the dish's middle.
  player.dragUntil(cutBlock, onScreen({712, 438}), Player::seeing("*_dish_piece_1.png"));
}

void crankWrappers(Player& player, const std::string& wrapper) {
  const auto isPlateFull = [&] { return Player::count(wrapper) >= 6; };
  player.keepTrying("six wrappers", isPlateFull, [&] {
    if (!gripWrapperMachine(player)) return;
    player.circle(onScreen({843, 436}), {80, 80}, 2.5s);
    player.lift();
  });
}

// The grip is a clear picture that lies under the knob.
bool gripWrapperMachine(Player& player) { return player.pickUp("Potato_Waste.png"); }

Point sauceBowl(int sauce) {
  // Added once the picture has been found in the window, so onScreen does not scale these 20
  // units.
  const Point surface{0, 20};
  return Player::middleOf(numbered("momos_Sauce_%d.png", sauce)) + surface;
}

void dipAndFeed(Player& player, const std::string& picture, int sauce) {
  if (!player.pickUp(picture)) return;
  // With that sauce out of sight, the food goes to the mouth undipped.
  if (Player::sees(numbered("momos_Sauce_%d.png", sauce))) player.glideTo(sauceBowl(sauce));
  player.glideTo(eaterMouth());
  player.lift();
}

}  // namespace cookplay
