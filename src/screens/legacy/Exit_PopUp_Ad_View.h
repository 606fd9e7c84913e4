// The older question whether to leave a dish. It is made to lie over the dish as a layer: staying only clears the
// popup away, and the emptied layer remains. No screen opens it; `Exit_PopUp_Ad_View_NEW` has taken its place.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Layer.h"

namespace cookplay {

class Exit_PopUp_Ad_View final : public Layer {
 public:
  Exit_PopUp_Ad_View();

  // Ends the application. None of the popup's buttons does.
  static void closeApplication();

 private:
  template <class Element>
  Element* addElement(std::string_view picture, Point place, Scale scale = 1);
  void parkElements();

  void Yes_touchEvent();
  void No_touchEvent();
  static void More_touchEvent();

  std::vector<Node*> elements;
};

}  // namespace cookplay
