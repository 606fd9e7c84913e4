/*
 * Scales the raw output of a seeded Mersenne Twister by plain arithmetic, using up one output a
 * call.
 */
#include "engine/Random.h"

#include <cmath>
#include <random>

namespace cookplay {

struct Random::Generator {
  std::mt19937 next;
};

Random::Random(std::uint32_t seed) : generator(std::make_unique<Generator>(Generator{std::mt19937(seed)})) {}

Random::~Random() = default;

// Bounds 1 and 6 scale to the range from 1 to 7, and rounding down gives 1 to 6.
int Random::integer(int lowest, int highest) { return static_cast<int>(std::floor(real(lowest, highest + 1.0))); }

double Random::real(double lowest, double highest) {
  const double fraction = static_cast<double>(generator->next()) / (std::mt19937::max() + 1.0);
  return lowest + (highest - lowest) * fraction;
}

}  // namespace cookplay
