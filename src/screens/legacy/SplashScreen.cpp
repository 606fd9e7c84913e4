/*
 * Puts two pictures on the screen's centre, the first at twice the scale of the second, and leaves
 * through two chained timers: 2 s from the constructor, then 1 s from `setPackageName`.
 */
#include "screens/legacy/SplashScreen.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "state/Layout.h"
#include "state/Routes.h"

namespace cookplay {

SplashScreen::SplashScreen() {
  add<Sprite>({.at = size().centre(), .scale = 2 * layoutScale()}, "SplashScreen.png");
  add<Sprite>({.at = size().centre(), .scale = layoutScale()}, "SplashScreen2.png");
  scheduleOnce(2s, [this] { setPackageName(); });
  engine().setInputEnabled(true);
}

void SplashScreen::setPackageName() { scheduleOnce(1s, CallMethod); }

void SplashScreen::CallMethod() { engine().scenes().replace(routes().screen(Screen::MainMenu)); }

}  // namespace cookplay
