// The last task of a recipe: the spoon empties the wok onto a small dish, an equal share on each trip. It must not
// outlive its wok.
#pragma once

#include "activities/common/ServingSpoon.h"
#include "activities/common/Wok.h"

namespace cookplay {

class WokServing {
 public:
  // A picture of the food, as a child of what holds it.
  struct Load {
    std::string_view picture = {};
    Point place = {};
  };

  // How the food comes onto the spoon, and goes again.
  enum class Loading { Fades, Grows };

  enum class AfterScoop {
    Waits,        // Over the wok, to be picked up again. The hint leads on to the dish.
    StaysInHand,  // And the hint leads on to the dish only once it has been let go.
  };

  struct Setup {
    std::string_view dishPicture = "p1_srv_small_dish.png";
    std::string_view spoonPicture = "p1_srv_done_spoon.png";
    Load onDish = {};
    Load onSpoon = {};
    Loading loading = Loading::Fades;
    AfterScoop afterScoop = AfterScoop::Waits;
    int spoonfuls = 2;
  };

  // `kadaiMix` is the food in the wok.
  WokServing(Wok& wok, Sprite& kadaiMix, const Setup& setup);

  Wok::Task serve();

 private:
  bool spoonWaits() const { return setup.afterScoop == AfterScoop::Waits; }
  Action fillSpoon(Seconds duration, bool full) const;
  double shareServed() const;
  void scoop();
  void drop();
  void OnFillingTripDone();

  Wok& wok;
  Sprite& kadaiMix;
  Setup setup;
  Sprite* smallDish;
  Sprite* smallDishLoad;
  ServingSpoon spoon;
  Sprite* spoonLoad;
  int dropCount = 0;
};

}  // namespace cookplay
