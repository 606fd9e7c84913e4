// Keeps the mixer open on the machine's sound device, if there is one. There is one of these at a time.
#pragma once

#include "engine/Log.h"
#include "platform/sdl/Sdl.h"

namespace cookplay {

class SoundDevice {
 public:
  // Opens it. It must not outlive its log.
  SoundDevice(int channels, Log& log);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  // Warns if there is no device. The mixer starts with nothing playing and at full volume.
  void open();
  // Decoded sounds stay good for the next opening; music must be freed first.
  void close();
  bool isOpen() const { return opened; }

 private:
  int channels;
  Log& log;
  SdlSubsystem subsystem;
  bool opened = false;
};

}  // namespace cookplay
