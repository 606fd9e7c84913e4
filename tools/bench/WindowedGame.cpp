/*
 * Plays the headless game while showing and sounding each of its frames for real, and times the
 * whole. The game's frame hooks start the watch and call `finishFrame`, which plays the newly
 * recorded sounds, draws, and reports the time. `eventsHeard` is the place reached in the
 * platform's record, so it has to be reset whenever that record is cleared.
 */
#include "bench/WindowedGame.h"

#include "app/GameApp.h"

namespace cookplay {

WindowedGame::WindowedGame() {
  window.wishFor(GameApp().surfaceAttributes());
  window.open("CookPlay");
  // The game lays itself out for the headless platform's window, so a real one of another size
  // would not show the same frame.
  if (window.pixelSize() != game.platform.window) throw PlayFailure("the display has no room for the window");

  game.beforeFrame = [this] { frameWatch.restart(); };
  game.afterFrame = [this] { finishFrame(); };
  game.launch();
}

void WindowedGame::playToFirstDish() { cookplay::playToFirstDish(player); }

void WindowedGame::playRound(const StepListener& stepOpened) {
  cookplay::playRound(player, stepOpened);
  // The record is no part of the game, and must not count as its growth.
  game.platform.events.clear();
  game.platform.infos.clear();
  // Left at 40, say, it would skip the first 40 events of the next round.
  eventsHeard = 0;
}

void WindowedGame::finishFrame() {
  playNewSounds();
  engine().draw(list);
  if (isWorthDrawing(list)) window.show(list);
  // Keeps the desktop from taking the window for one that hangs; its cost is part of the frame's
  // time.
  SDL_PumpEvents();
  frameDone(frameWatch.milliseconds());
  if (!witness.warnings.empty()) throw PlayFailure(witness.warnings.front());
}

// Nothing is ever stopped here, so a loop is played once.
void WindowedGame::playNewSounds() {
  for (; eventsHeard < game.platform.events.size(); ++eventsHeard) {
    const std::string_view event = game.platform.events[eventsHeard];
    // An event is a kind, a space and a name: "effect pop" splits into "effect" and, from index 7,
    // "pop".
    const std::string_view kind = event.substr(0, event.find(' '));
    const std::string_view name = event.substr(kind.size() + 1);
    if (kind == "effect" || kind == "loop") audio.playEffect(name, Playing::Once);
    if (kind == "clip") audio.play(name, 1);
    if (kind == "music") audio.playMusic(name);
  }
}

}  // namespace cookplay
