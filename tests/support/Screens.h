// Every screen that is not a dish, by the name of its class, with the way to start the game at it.
#pragma once

#include <span>
#include <string_view>

#include "support/Game.h"

namespace cookplay {

struct NamedScreen {
  std::string_view name;
  void (Game::*open)();
};

std::span<const NamedScreen> allScreens();

}  // namespace cookplay
