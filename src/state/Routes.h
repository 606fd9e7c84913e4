// How one screen opens another without knowing it. The application fills this in; each call builds a new scene, which
// the caller hands to the scene stack.
#pragma once

#include <memory>

#include "engine/Scene.h"
#include "state/SharedState.h"

namespace cookplay {

enum class Screen { Launch, MainMenu, LevelGrid, PlayAreaGrid, UnlockGrid, LevelLoading, ExitPopup };

class Routes {
 public:
  virtual ~Routes() = default;

  virtual std::unique_ptr<Scene> screen(Screen screen) const = 0;

  // The dish of a level, at the step that the shared state holds for it. Null for a number that is no level.
  virtual std::unique_ptr<Scene> dish(int level) const = 0;
};

inline const Routes& routes() { return *state().routes; }

}  // namespace cookplay
