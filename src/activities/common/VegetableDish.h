// The dish that brings one portion after another to the wok. While it is carried the hint hand stands on the wok, and
// the dish must be brought to that hand. The first portion sets the oil sizzling.
#pragma once

#include <string>
#include <vector>

#include "activities/common/Wok.h"

namespace cookplay {

class VegetableDish {
 public:
  struct Portion {
    std::string dishPicture = {};
    Point onDish = {};  // In the dish's own space.
    std::string wokPicture = {};
    Point inWok = {};
    std::string fallingPieces = {};  // An effect. Without one, the portion slides off the dish in one heap.
  };

  // In the wok the portions have this multiple of the layout's scale.
  VegetableDish(Wok& wok, const std::vector<Portion>& portions, double scaleInWok);

  // Brings the next portions, one on each trip.
  Wok::Task add(int count);

  // A portion as it lies in the wok, counting from 0.
  const Sprite& kadaiItem(int index) const { return *loads.at(index).kadaiItem; }

 private:
  struct Load {
    Sprite* dishSalad;
    Sprite* kadaiItem;
    Emitter* saladEmitter;  // Null for a heap.
  };

  const Load& load() const { return loads.at(dishIndex); }
  void tip();
  Action scatterPieces();
  Action slideHeapOff();
  void OnDishPoured();

  Wok& wok;
  Sprite* vegDish;
  std::vector<Load> loads;
  DragTool tool;
  int dishIndex = 0;  // The portion that is on the dish, or comes next.
  int tripsLeft = 0;
};

}  // namespace cookplay
