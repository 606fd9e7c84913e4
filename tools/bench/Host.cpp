// The real program, Java host and all, watched from outside.

#include <thread>

#include "bench/BareDisplay.h"
#include "bench/Figures.h"
#include "bench/GameProcess.h"
#include "bench/Timing.h"

namespace cookplay {
namespace {

// Looks about once a millisecond, which bounds how finely a start can be timed. A game that ends
// before it draws throws with its output, instead of being waited for without end.
void waitForFirstFrame(const BareDisplay& display, const GameProcess& game) {
  while (!display.showsSomething()) {
    if (!game.isRunning()) throw std::runtime_error("the game did not start:\n" + game.output());
    std::this_thread::sleep_for(1ms);
  }
}

double timeOneStart(const BareDisplay& display) {
  while (display.showsSomething()) std::this_thread::sleep_for(1ms);  // The last game's window.
  // The watch starts before the process, so the spawn is included. The time is read before the
  // game is destroyed, so the killing is not.
  const Stopwatch watch;
  const GameProcess game;
  waitForFirstFrame(display, game);
  return watch.milliseconds();
}

}  // namespace

void measureStart(Report& report) {
  const BareDisplay display;
  Timings starts(9);
  std::ranges::generate(starts, [&display] { return timeOneStart(display); });
  report.atMost(500, "ms", "Process start to first frame, median", median(starts));
  Report::note(std::to_string(starts.size()) + " first launches; longest " + amount(longest(starts), "ms"));
}

void measureMinimised(Report& report) {
  constexpr Seconds untilMenu = 10s;
  constexpr Seconds watched = 10s;
  BareDisplay display;
  const GameProcess game;
  waitForFirstFrame(display, game);
  std::this_thread::sleep_for(untilMenu);
  display.minimiseWindows();
  // Lets the game settle after its window has gone, before the first reading.
  std::this_thread::sleep_for(1s);

  const Seconds before = game.processorTime();
  std::this_thread::sleep_for(watched);
  // Processor time is summed over threads: 0.1 s used in the 10 s watched is 1%, which just meets
  // the budget.
  report.atMost(1, "%", "Share of a core while minimised", (game.processorTime() - before) / watched * 100);
  Report::note("over " + amount(watched.count(), "s") + " at the menu, with its music started");
}

}  // namespace cookplay
