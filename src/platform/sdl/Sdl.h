// Ownership of SDL's objects and subsystems, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace cookplay {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

// Owns an object that SDL made, and gives it back through `release`.
template <class T, auto release>
using SdlHandle = std::unique_ptr<T, Releaser<release>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;
using WindowHandle = SdlHandle<SDL_Window, SDL_DestroyWindow>;

// Something that the game cannot do without has failed. The message is one line, and ends with SDL's reason.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& problem) : std::runtime_error(problem + ": " + SDL_GetError()) {}
};

// Empty for a variable that is not set.
std::string environment(const char* name);

// Keeps one of SDL's subsystems running for as long as it lives, if it starts.
class SdlSubsystem {
 public:
  // A null driver leaves the choice to SDL and the environment.
  explicit SdlSubsystem(Uint32 subsystem, const char* videoDriver = nullptr);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool isRunning() const { return running; }

 private:
  Uint32 subsystem;
  bool running;
};

}  // namespace cookplay
