// The benchmark's measurements. Each prints its figures beside their budgets, and throws if the game cannot be played.
// All but the first two need a display of their own.
#pragma once

#include "bench/Report.h"

namespace cookplay {

// The update and the draw list of each step, without a renderer.
void measureLogic(Report& report);
// How much faster than real time the tests' player gets through the game.
void measureHeadless(Report& report);
// Every frame of the whole game in a window, and the changes of step among them.
void measureFrames(Report& report);
// Ten rounds of the game in a window, beside a Java machine. It needs a process in which nothing else has run.
void measureMemory(Report& report);
// The game as its launcher starts it, watched from outside.
void measureStart(Report& report);
void measureMinimised(Report& report);

}  // namespace cookplay
