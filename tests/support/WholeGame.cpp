#include "support/WholeGame.h"

#include "screens/LevelCard.h"
#include "support/Playthroughs.h"

namespace cookplay {
namespace {

constexpr const char* homeButton = "SettingItem2.png";  // Every dish has it, and no other screen.

// Returns in the frame of the press that works, so the finger is still down.
void pressUntil(Player& player, const std::string& button, const Condition& reached) {
  player.keepTrying(button + " to work", reached, [&] {
    player.lift();
    if (Player::sees(button)) player.press(Player::middleOf(button));
  });
}

void goToNextStep(Player& player) {
  const std::string button = "SettingItem_next.png";
  pressUntil(player, button, Player::notSeeing(button));
}

void goToNextLevel(Player& player) {
  pressUntil(player, "next-btn_New_tovin.png", Player::notSeeing(homeButton));
  player.lift();
  player.waitFor(homeButton);
}

}  // namespace

void playToFirstDish(Player& player) {
  const std::string playButton = "Main_Sc_play_btn_tovin.png";
  player.waitFor(playButton);
  pressUntil(player, playButton, Player::notSeeing(playButton));
  player.lift();

  // The grid rolls to its top row by itself, and a card answers as the finger lifts.
  const std::string card = levelPicture(1);
  player.keepTrying("the first dish", Player::seeing(homeButton), [&] {
    if (Player::sees(card)) player.tap(card);
  });
}

void playRound(Player& player, const StepListener& stepOpened) {
  for (int level = 1; level <= MaxLevel; ++level) {
    const int steps = static_cast<int>(playthroughsOf(level).size());
    for (int step = 0; step < steps; ++step) {
      if (step > 0) goToNextStep(player);
      if (stepOpened) stepOpened(level, step);
      player.lift();
      solve(player, level, step);
    }
    goToNextLevel(player);
  }
}

}  // namespace cookplay
