/*
 * Draws the wok in layers and runs its recipe as a chain: `cook` starts the first task, and each
 * tool's last beat, usually `putAway`, calls `carryOn` for the next. Ingredients stay on a list
 * until a stirring makes them vanish.
 */
#include "activities/common/Wok.h"

namespace cookplay {

// Back and front are separate pictures at one place, so that contents at z 2 show between them.
// The oil starts at scale 0 and must be scaled up by whoever pours it.
Wok::Wok(Step& step, const HandOver& pace) : step(step), handOver(pace) {
  const Point place = kadaiPoint(333, 473);
  step.addProp("p1_soupview_Stove.png", {.at = design(330, 380)});
  kadaiBack = step.addProp("p1_soup_kadai_back_part.png", {.at = place});
  step.addProp("p1_soup_kadai_front_part.png", {.at = place, .z = 4});
  kadaiOil = addContents("potato_kadai_oil.png", {.at = kadaiPoint(335, 440), .scale = 0});
  fryOilEmitter =
      step.addEmitter("fry_oil.plist", {.at = kadaiPoint(335, 450), .z = overFood, .scale = 0.8 * layoutScale()});
}

void Wok::cook(std::vector<Task> tasks) {
  recipe = std::move(tasks);
  carryOn();
}

// The index moves on before the task runs, so a task may itself call `carryOn`. A call past the
// last task throws.
void Wok::carryOn() { recipe.at(nextTask++)(); }

HandOver Wok::briskPace() const {
  return {.gate = handOver.gate, .slide = handOver.slide, .hintDelay = handOver.slide + 0.01s};
}

Sprite* Wok::addContents(std::string_view picture, Placement placement) {
  placement.z = inside;
  return step.addProp(picture, placement);
}

void Wok::receive(Sprite& ingredient) { unstirred.push_back(&ingredient); }

void Wok::stirIngredientsIn() {
  for (Sprite* ingredient : unstirred) ingredient->setOpacity(transparent);
  unstirred.clear();
}

void Wok::startSizzling() {
  if (!fryOilEmitter->isActive()) fryOilEmitter->restart();
}

void Wok::soakUpOil() {
  stopSizzling();
  kadaiOil->run(scaleTo(0.5s, 0));
}

void Wok::celebrate() { step.celebrate(position()); }

Action Wok::pouring(const Tilt& tilt, Closure start, Seconds duration, Closure stop) {
  return sequence(tipOver(tilt), std::move(start), wait(duration), std::move(stop), [this] { celebrate(); });
}

Action Wok::putAway(DragTool& tool) {
  return sequence(tool.flyHome(), tool.leave(), [this] { carryOn(); });
}

}  // namespace cookplay
