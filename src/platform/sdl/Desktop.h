// The game in a window on a desktop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Platform.h"

namespace cookplay {

// Builds the platform, the engine and then the application, runs them on this thread until the game quits or its window
// is closed, and destroys them in reverse. It leaves the process's signal handling alone.
//
// Returns the exit status. Unless that is 0, one line on standard error says why.
int runDesktop(const std::string& assetsPath, JavaCalls& java,
               const std::function<std::unique_ptr<Application>()>& makeApp);

}  // namespace cookplay
