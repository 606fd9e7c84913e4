// A row of all the dishes that scrolls sideways, the least played on the left. Only the first click on a dish counts.
#pragma once

#include <functional>

#include "engine/ScrollView.h"

namespace cookplay {

class LevelStrip final : public ScrollView {
 public:
  struct Layout {
    double offset;  // Of the view's centre above the screen's. The dishes stand in the lower half of the view.
    double viewWidth;
    double buttonScale;
  };

  // Adds a strip to the layer, which owns it, in the order of the play counts that are stored now.
  static LevelStrip* addTo(Node& gameLayer, const Layout& layout, std::function<void(int level)> onChoice);

  LevelStrip(const Layout& layout, std::function<void(int level)> onChoice);

 private:
  void addDish(int level, int slot, double scale);

  std::function<void(int level)> onChoice;
  bool stripTapped = false;
};

}  // namespace cookplay
