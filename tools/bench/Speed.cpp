// How long the game's frames take.

#include "bench/Figures.h"
#include "bench/Timing.h"
#include "bench/WindowedGame.h"
#include "support/Playthroughs.h"

namespace cookplay {
namespace {

// The hooks bracket each frame, so a timing covers the update and the filling of the draw list,
// with no rendering. They are set before the step opens, so that frames run while it opens count
// too.
Timings logicTimingsOf(int level, int step) {
  Game game;
  Player player(game);
  DrawList list;
  Stopwatch watch;
  Timings frames;
  game.beforeFrame = [&] { watch.restart(); };
  game.afterFrame = [&] {
    engine().draw(list);
    frames.push_back(watch.milliseconds());
  };
  game.open(level, step);
  solve(player, level, step);
  return frames;
}

}  // namespace

void measureLogic(Report& report) {
  // One timing of zero, because an empty list has no mean. Any step with a mean above 0 replaces
  // it, and on a tie the earlier step stays.
  Timings busiest{0};
  std::string where;
  for (const auto [level, step] : allSteps()) {
    const Timings frames = logicTimingsOf(level, step);
    if (mean(frames) <= mean(busiest)) continue;
    busiest = frames;
    where = "level " + std::to_string(level) + ", step " + std::to_string(step);
  }
  report.atMost(0.2, "ms", "Update and draw list of the busiest step, mean", mean(busiest));
  Report::note(where + "; 99 % of its frames within " + amount(percentile(busiest, 99), "ms"));
}

void measureHeadless(Report& report) {
  // Started before the game is made, so construction and launch count against the speed.
  const Stopwatch watch;
  Game game;
  Player player(game);
  game.launch();
  playToFirstDish(player);
  playRound(player);
  // Milliseconds played over milliseconds passed: 600 s of play in 1500 ms gives 600000 / 1500 =
  // 400 x.
  report.atLeast(300, "x", "Headless play against real time", game.time() / 1ms / watch.milliseconds());
  Report::note("the whole game, " + amount(game.time().count(), "s") + " of play, with the player's own looking");
}

void measureFrames(Report& report) {
  constexpr double frameBudget = 8;
  Timings frames;
  Timings stepChanges;
  WindowedGame game;
  // The constructor has already launched the game, so frames run by the launch are not in the
  // list.
  game.frameDone = [&](double milliseconds) { frames.push_back(milliseconds); };
  game.playToFirstDish();
  game.playRound([&](int, int step) {
    // Step 0 opens a level and is no change between steps. For the others, the last finished frame
    // is taken as the time of the change.
    if (step > 0) stepChanges.push_back(frames.back());
  });

  const auto overBudget = std::ranges::count_if(frames, [](double time) { return time > frameBudget; });
  report.atMost(frameBudget, "ms", "Whole frames, 99th percentile", percentile(frames, 99));
  Report::note("all " + std::to_string(frames.size()) + " frames of the game, with decoding of pictures and sounds");
  Report::note("median " + amount(median(frames), "ms") + ", longest " + amount(longest(frames), "ms") + ", " +
               std::to_string(overBudget) + " over budget");
  report.atMost(150, "ms", "From one step to the next, median", median(stepChanges));
  Report::note("from the press to the new step on the screen; longest " + amount(longest(stepChanges), "ms"));
}

}  // namespace cookplay
