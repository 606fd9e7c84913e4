#include "app/GameRoutes.h"

namespace cookplay {

std::unique_ptr<Scene> GameRoutes::screen(Screen screen) const {
  switch (screen) {
    default:
      return nullptr;
  }
}

std::unique_ptr<Scene> GameRoutes::dish(int level) const {
  switch (level) {
    default:
      return nullptr;
  }
}

}  // namespace cookplay
