// Keeps the mixer open on the machine's sound device, if there is one. There is one of these at a time.
#pragma once

#include "engine/Log.h"
#include "platform/sdl/Sdl.h"

namespace cookplay {

class SoundDevice {
 public:
  // Warns if there is no device.
  SoundDevice(int channels, Log& log);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  bool isOpen() const { return open; }

 private:
  SdlSubsystem subsystem;
  bool open = false;
};

}  // namespace cookplay
