// Shows the game's name for 3 s, and then the main menu. No screen opens it.
#pragma once

#include "engine/Layer.h"

namespace cookplay {

class SplashScreen final : public Layer {
 public:
  SplashScreen();

 private:
  void setPackageName();
  static void CallMethod();
};

}  // namespace cookplay
