// Game time. Durations are written as literals: 0.5s.
#pragma once

#include <chrono>

namespace cookplay {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

// Moments closer than this are the same moment, so that seven frames of 0.2 s end together with a wait of 1.4 s.
inline constexpr Seconds timeTolerance{1e-9};

}  // namespace cookplay
