// The wok on its stove, and the recipe that is cooked in it.
//
// A recipe is a list of tasks. Each brings in a tool, and the tool calls `carryOn` once it has done its work and left:
//
//   wok.cook({oil.pour(), vegetables.add(6), stirrer.stir({...}), sauce.pour(), [this] { finishStep(); }});
//
// The wok and its tools are members of a step. What they put into the wok is drawn in the order of those members. The
// wok must not outlive its step, nor a tool its wok.
#pragma once

#include <vector>

#include "activities/frame/DragTool.h"

namespace cookplay {

class Wok {
 public:
  using Task = Closure;

  static constexpr int inside = 2;    // The z of the food, between the wok's back and its front.
  static constexpr int overFood = 3;  // The z of the oil's bubbles, and of what floats on them.

  // All the wok's tools come in at this pace.
  explicit Wok(Step& step, const HandOver& pace = {});

  // --- The recipe.

  // Begins the first task.
  void cook(std::vector<Task> tasks);
  // Begins the next.
  void carryOn();

  const HandOver& pace() const { return handOver; }
  // The same, but with the hint as soon as the tool stands.
  HandOver briskPace() const;

  // --- Places.

  // A design point, shifted as the wok itself is.
  static Point kadaiPoint(double x, double y) { return design(x, y) + Point{6, -30}; }
  // Where sauces and spices lie on the food.
  static Point seasoningPlace() { return kadaiPoint(330, 455) + Point{0, 11}; }

  Point position() const { return kadaiBack->position(); }
  Rect box() const { return kadaiBack->box(); }
  // Where the hand leads a bottle, and where it leads what is tipped in from above.
  Point side() const { return position() + design(180, 10); }
  Point top() const { return position() + design(0, 60); }

  // --- What is in it.

  Sprite* addContents(std::string_view picture, Placement placement);
  // Notes that an ingredient has gone in, and lies there until the next stirring.
  void receive(Sprite& ingredient);
  void stirIngredientsIn();

  Sprite& oil() const { return *kadaiOil; }
  void startSizzling();
  void stopSizzling() { fryOilEmitter->stop(); }
  // The food soaks up the oil, and the sizzling ends.
  void soakUpOil();

  // Cuts the sound of the work that was just done in the wok, and praises it.
  void celebrate();

  // The beats of a pour, from tipping the tool over to the praise.
  Action pouring(const Tilt& tilt, Closure start, Seconds duration, Closure stop);
  // The last beats of a tool's timeline: home, off the screen, and on to the next task.
  Action putAway(DragTool& tool);

  Step& step;

 private:
  HandOver handOver;
  Sprite* kadaiBack = nullptr;
  Sprite* kadaiOil = nullptr;
  Emitter* fryOilEmitter = nullptr;
  std::vector<Sprite*> unstirred;
  std::vector<Task> recipe;
  std::size_t nextTask = 0;
};

}  // namespace cookplay
