/*
 * Keeps the plate, noodles, toppings and steam on one layer, so that scaling and moving the layer
 * takes them all to the table. Toppings are listed in the order they are added. The heap is drawn
 * from a total of helpings and not shrunk bit by bit, so a smaller total makes it grow back.
 */
#include "activities/noodles/NoodlePlate.h"

#include <array>

namespace cookplay::noodles {

NoodlePlate::NoodlePlate(Step& step, int sauce) : plateLayer(step.view().add<Layer>({})) {
  plateLayer->add<Sprite>({.at = design(305, 370), .scale = layoutScale()}, "noddles_bigPlate.png");
  saucedNoodles = plateLayer->add<Sprite>({.at = design(310, 380), .scale = layoutScale()},
                                          numbered("noddles_platesauceapply_%d.png", sauce));
  smokeEmitter = plateLayer->add<Emitter>({.at = design(305, 377), .scale = layoutScale()}, "pizzaSmoke.plist");
}

Rect NoodlePlate::dropRect() const { return {saucedNoodles->box().centre() - Point{70, 0}, designSize(180, 40)}; }

void NoodlePlate::addTopping(int kind, Point place) {
  const std::string picture = numbered("noddles_toppinguseextra_%d.png", kind);
  placedToppings.push_back({kind, plateLayer->add<Sprite>({.at = place, .scale = layoutScale()}, picture)});
}

void NoodlePlate::moveToTable() {
  plateLayer->setScale(0.7);
  plateLayer->setPosition({135, -165});
  smokeEmitter->cutOff();  // The old wisps would stay hanging where the plate stood in the kitchen.
  smokeEmitter->restart();
}

void NoodlePlate::showHelpingsTaken(int helpings) {
  // There is one entry for each total from 0 to 4: after 2 helpings the scale is 0.6. Any other
  // total makes at() throw.
  constexpr std::array<double, helpingCount + 1> heapScales{1, 0.8, 0.6, 0.4, 0};
  constexpr int coldAfter = 2;
  saucedNoodles->run(scaleTo(0.2s, heapScales.at(helpings) * layoutScale()));
  if (helpings == coldAfter) smokeEmitter->stop();
}

}  // namespace cookplay::noodles
