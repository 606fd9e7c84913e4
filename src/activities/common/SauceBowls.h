// The three dips on the dining table. They pop up one after another, and then take turns to throb for a while. They
// must not outlive their step.
#pragma once

#include <array>

#include "activities/frame/Step.h"

namespace cookplay {

// Sauces count from 1 to 3.
inline constexpr int noSauce = 0;

// The picture of a sauce as it clings to food.
std::string sauceCoat(int sauce);

class SauceBowls {
 public:
  explicit SauceBowls(Step& step);

  // The first sauce that the probe reaches, leaving one out. `noSauce` if there is none.
  int sauceAt(const Rect& probe, int leftOut) const;

 private:
  std::array<Sprite*, 3> bowls;
};

}  // namespace cookplay
