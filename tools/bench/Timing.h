// Wall-clock times, all in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

namespace cookplay {

// Runs from the moment it is made.
class Stopwatch {
 public:
  void restart() { start = Clock::now(); }
  double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start = Clock::now();
};

// Never empty when it is summed up.
using Timings = std::vector<double>;

inline double mean(const Timings& timings) {
  return std::reduce(timings.begin(), timings.end()) / static_cast<double>(timings.size());
}

// The least time that this many percent of the timings keep within.
inline double percentile(Timings timings, double percent) {
  std::ranges::sort(timings);
  return timings.at(static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(timings.size()))) - 1);
}

inline double median(const Timings& timings) { return percentile(timings, 50); }

inline double longest(const Timings& timings) { return std::ranges::max(timings); }

}  // namespace cookplay
