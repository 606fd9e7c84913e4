/*
 * Reads environment variables for the platform code, and ties an SDL subsystem's start and stop to
 * an object's lifetime.
 */
#include "platform/sdl/Sdl.h"

namespace cookplay {

std::string environment(const char* name) {
  const char* const value = SDL_getenv(name);
  return value ? value : "";
}

SdlSubsystem::SdlSubsystem(Uint32 subsystem, const char* videoDriver) : subsystem(subsystem) {
  // Signals belong to whoever hosts the game.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // At override priority the hint beats an SDL_VIDEODRIVER variable; it is needed only while the
  // subsystem starts.
  if (videoDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
  running = SDL_InitSubSystem(subsystem) == 0;
  if (videoDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

SdlSubsystem::~SdlSubsystem() {
  if (running) SDL_QuitSubSystem(subsystem);
}

}  // namespace cookplay
