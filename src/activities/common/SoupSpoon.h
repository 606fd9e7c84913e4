// The spoon that scoops soup from a bowl and feeds it to the eater, in one drag. It scoops only when empty and feeds
// only when full; let go, it goes home with whatever it holds. It must not outlive its step or the eater.
#pragma once

#include "activities/frame/DragTool.h"
#include "activities/frame/Eater.h"

namespace cookplay {

class SoupSpoon {
 public:
  struct Setup {
    Sprite* soupSpoon = nullptr;
    Sprite* spoonSoup = nullptr;     // Its child, transparent at first.
    Sprite* soupBowlSoup = nullptr;  // Shrinks and sinks with each scoop.
    Point grip = {-50, -80};         // From the finger to the spoon, once it moves.
    Point probeOffset = {};          // From the spoon to what must touch the soup and the mouth.
    Rect scoopRect = {};
    Point overBowl = {};  // Where the spoon fills.
    Point atMouth = {};   // Where it empties.
    int carriedZ = 0;     // From its first move on.
    int busyZ = 0;        // While it scoops or feeds.
    Closure onPick = {};
    Closure onScoop = {};  // Once the scoop is counted.
    Closure onFed = {};    // The spoon is home again, and busy until the step offers it anew.
  };

  SoupSpoon(Step& step, Eater& eater, Setup setup);

  // What the step offers.
  DragTool& tool() { return dragTool; }

  int scoops() const { return soupScoops; }
  int spoonsFed() const { return soupSpoonsFed; }

  // Lets something in the bowl shrink as the soup does at this scoop, and sink by `depth`.
  Action drain(double depth) const;

 private:
  void picked();
  bool isFull() const { return setup.spoonSoup->opacity() == opaque; }
  bool moved();
  void scoop();
  void feed();
  void OnSoupFed();

  Step& step;
  Eater& eater;
  Setup setup;
  DragTool dragTool;
  int soupScoops = 0;
  int soupSpoonsFed = 0;
};

}  // namespace cookplay
