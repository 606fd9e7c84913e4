// The tests' game, shown in the desktop's real window and heard through its real mixer, as fast as they can go.
//
// The game itself stays on the headless platform, whose record of sounds the player listens to. The mixer plays from
// that record.
#pragma once

#include <functional>

#include "bench/Timing.h"
#include "engine/DrawList.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/SdlAudio.h"
#include "support/WholeGame.h"

namespace cookplay {

class WindowedGame {
 public:
  // Launches the game. Throws an `SdlError` if there is no display.
  WindowedGame();

  // Which frames are drawn; at first, all.
  std::function<bool(const DrawList&)> isWorthDrawing = [](const DrawList&) { return true; };
  // Told how long each frame took: the update, the sounds that it started, the draw list, decoding and drawing.
  std::function<void(double milliseconds)> frameDone = [](double) {};

  void playToFirstDish();
  void playRound(const StepListener& stepOpened = {});

 private:
  void finishFrame();
  void playNewSounds();

  // The window comes before the game, because its renderer must outlive the game's pictures.
  HeadlessPlatform witness;  // Only its log and its assets are used.
  DesktopWindow window{witness.services().assets};
  SdlAudio audio{witness.services().assets, witness.services().log};
  Game game;
  Player player{game};
  DrawList list;
  Stopwatch frameWatch;
  std::size_t eventsHeard = 0;
};

}  // namespace cookplay
