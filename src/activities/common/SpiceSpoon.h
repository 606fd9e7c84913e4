// The spoon and the cup that season the wok. A tap dips the spoon, and the next touch carries it; let go too early, it
// stays full. Each spice is given twice, and between two spices the cup goes off to be refilled.
#pragma once

#include <vector>

#include "activities/common/Wok.h"
#include "activities/frame/Tap.h"

namespace cookplay {

class SpiceSpoon {
 public:
  struct Spice {
    std::string_view cupPicture;
    std::string_view spoonfulPicture;
    Point onSpoon;  // In the spoon's own space.
    std::string_view fallingGrains;
    std::string_view wokPicture;
  };

  static constexpr Spice salt{.cupPicture = "p1_soup_sidecup_salt.png",
                              .spoonfulPicture = "p1_soupview_saltspoon_item1.png",
                              .onSpoon = {37, 36},
                              .fallingGrains = "salt_d1.plist",
                              .wokPicture = "p1_soupview_kadai_salt.png"};
  static constexpr Spice pepper{.cupPicture = "p1_soup_sidecup_salt1.png",
                                .spoonfulPicture = "p1_soupview_saltspoon_item2.png",
                                .onSpoon = {35, 36},
                                .fallingGrains = "pepper_d.plist",
                                .wokPicture = "p1_soupview_kadai_blackpepper.png"};

  struct Setup {
    std::vector<Spice> spices = {salt, pepper};
    Point grip = {-30, 50};        // From the finger to the spoon, once it moves.
    const Node* target = nullptr;  // What the spoon must meet, if not the first spice's heap in the wok.
    Seconds exitGate = 1.6s;       // Touches wait this long from when the cup leaves for good.
  };

  SpiceSpoon(Wok& wok, const Setup& setup);

  Wok::Task season();

 private:
  struct Supply {
    std::string_view cupPicture;
    Sprite* spoonful;
    Emitter* grains;
    Sprite* heap;
  };

  std::vector<Supply> addSupplies(const std::vector<Spice>& spices);
  const Supply& supply() const { return supplies.at(spiceKind); }
  void askForDip(Seconds hintDelay);
  void dip();
  void sprinkle();
  void startSprinkling();
  void OnSpiceTripDone();
  void refillCup();
  void leave();

  Wok& wok;
  Seconds exitGate;
  Sprite* saltCup;
  Sprite* saltSpoon;
  std::vector<Supply> supplies;
  const Node& target;
  Tap emptySpoon;
  DragTool fullSpoon;
  int spiceKind = 0;   // Which of the supplies is in the cup.
  int spiceTrips = 0;  // The spoonfuls of it that are in the wok.
};

// A spoon dips and comes up with its spoonful showing, and can then be carried.
void dipSpoon(Step& step, DragTool& spoon, Sprite& spoonful);

}  // namespace cookplay
