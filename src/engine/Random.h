// A stream of random numbers that is the same for a seed on every machine, which the standard distributions are not.
#pragma once

#include <cstdint>
#include <memory>

namespace cookplay {

class Random {
 public:
  explicit Random(std::uint32_t seed);
  ~Random();

  // Both bounds can come up.
  int integer(int lowest, int highest);
  double real(double lowest, double highest);
  bool oneIn(int chances) { return integer(1, chances) == 1; }

 private:
  struct Generator;  // Hidden, because <random> is slow to compile.
  std::unique_ptr<Generator> generator;
};

}  // namespace cookplay
