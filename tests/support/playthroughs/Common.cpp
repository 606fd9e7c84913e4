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
    if (!player.pickUp("spoon_sidetool1.png", spoonHandle)) return;
    player.circle(onScreen({585, 566}), {70, 22}, 5s);
    player.lift();
  });
}

}  // namespace cookplay
