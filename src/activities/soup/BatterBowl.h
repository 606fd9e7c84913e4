// The bowl of batter from the first step, which is emptied into the wok to thicken the soup.
#pragma once

#include "activities/common/Wok.h"

namespace cookplay::soup {

class BatterBowl {
 public:
  explicit BatterBowl(Wok& wok);

  Wok::Task pour();

 private:
  void tip();
  void startPouring();
  void stopPouring();

  Wok& wok;
  Sprite* kadaiBatter;
  Sprite* bowlBack;
  Sprite* bowlMix;
  Sprite* batterStream;
  DragTool tool;
};

}  // namespace cookplay::soup
