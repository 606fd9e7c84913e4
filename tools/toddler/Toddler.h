// Hands that do not know the game: they tap, drum, drag and scribble, mostly at things that can be seen, and now and
// then find the back key or put the game away. The player and the random numbers must outlive them.
#pragma once

#include "engine/Random.h"
#include "support/Player.h"

namespace cookplay {

class Toddler {
 public:
  Toddler(Player& player, Random& random) : player(player), random(random) {}

  // One gesture. It may leave the finger down.
  void doSomething();

 private:
  void tap();
  void drum();
  void drag();
  void scribble();
  void stir();
  void fumble();
  void dawdle();
  void pressBack();
  void putAway();

  void grab();
  void letGo();
  void sweepTo(Point target);
  Point aim();
  Point anyTarget();
  Point pointIn(const Rect& box);

  Player& player;
  Random& random;
};

}  // namespace cookplay
