#include "platform/sdl/SoundDevice.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

namespace cookplay {
namespace {

constexpr int samplesPerSecond = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;  // 23 ms: a tap is heard at once.

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a screenful about a missing sound card, which would bury the one line that says what it means.
// A null handler is its own again.
void setAlsaErrorHandler(AlsaErrorHandler handler) {
  void* const setter = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
  if (setter) reinterpret_cast<int (*)(AlsaErrorHandler)>(setter)(handler);
}

SdlSubsystem startQuietly() {
  setAlsaErrorHandler(ignoreAlsaError);
  return SdlSubsystem(SDL_INIT_AUDIO);
}

}  // namespace

SoundDevice::SoundDevice(int channels, Log& log) : subsystem(startQuietly()) {
  open = subsystem.isRunning() && Mix_OpenAudio(samplesPerSecond, AUDIO_S16SYS, stereo, bufferSamples) == 0;
  setAlsaErrorHandler(nullptr);
  if (open) {
    Mix_AllocateChannels(channels);
  } else {
    log.warning(std::string("no sound device, so the game is silent: ") + SDL_GetError());
  }
}

SoundDevice::~SoundDevice() {
  if (open) Mix_CloseAudio();
  Mix_Quit();
}

}  // namespace cookplay
