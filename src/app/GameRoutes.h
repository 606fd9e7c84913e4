// The one place that knows every screen and every dish.
#pragma once

#include "state/Routes.h"

namespace cookplay {

class GameRoutes final : public Routes {
 public:
  std::unique_ptr<Scene> screen(Screen screen) const override;
  std::unique_ptr<Scene> dish(int level) const override;
};

}  // namespace cookplay
