// How far apart two readings of a clock are, field by field.
#pragma once

#include <cstdlib>

namespace cookplay {

struct TIME {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

// Nothing is carried from the minutes to the hours, and the seconds are left out.
inline TIME computeTimeDifference(const TIME& first, const TIME& second) {
  return {.hours = std::abs(first.hours - second.hours), .minutes = std::abs(first.minutes - second.minutes)};
}

}  // namespace cookplay
