#include "platform/sdl/SoundDevice.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <utility>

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

SoundDevice::SoundDevice(int channels, Log& log) : channels(channels), log(log), subsystem(startQuietly()) { open(); }

SoundDevice::~SoundDevice() {
  close();
  Mix_Quit();
}

void SoundDevice::open() {
  // Whatever the device prefers, the mixer keeps to one format, so that decoded sounds suit every opening.
  constexpr int noChanges = 0;
  setAlsaErrorHandler(ignoreAlsaError);
  opened = subsystem.isRunning() &&
           Mix_OpenAudioDevice(samplesPerSecond, AUDIO_S16SYS, stereo, bufferSamples, nullptr, noChanges) == 0;
  setAlsaErrorHandler(nullptr);
  if (opened) {
    Mix_AllocateChannels(channels);
  } else {
    log.warning(std::string("no sound device, so the game is silent: ") + SDL_GetError());
  }
}

void SoundDevice::close() {
  if (std::exchange(opened, false)) Mix_CloseAudio();
}

}  // namespace cookplay
