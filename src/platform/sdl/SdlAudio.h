// Both audio interfaces, on SDL's mixer. Music is streamed; any other sound is decoded when first played, and kept.
// There is one of these at a time, and it must not outlive its assets.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/AssetFolder.h"
#include "engine/Audio.h"
#include "platform/sdl/ChannelPool.h"
#include "platform/sdl/SoundDevice.h"

namespace cookplay {

class SdlAudio final : public Audio, public ClipPlayer {
 public:
  SdlAudio(AssetFolder& assets, Log& log);

  void playMusic(std::string_view name) override;
  void resumeMusic() override;
  // Also when it cannot be heard, for want of a device or a sound file: the game must not keep starting it.
  bool isMusicPlaying() const override { return !musicName.empty(); }
  void setMusicVolume(double volume) override;

  EffectId playEffect(std::string_view name, Playing playing) override;
  void stopEffect(EffectId effect) override { effects.stop(effect); }
  void stopAllEffects() override { effects.stopAll(); }
  void pauseAllEffects() override { effects.pauseAll(); }
  void resumeAllEffects() override { effects.resumeAll(); }
  void setEffectsVolume(double volume) override;

  void play(std::string_view name, double volume) override;
  void stopAll() override { clips.stopAll(); }
  void pauseAll() override { clips.pauseAll(); }
  void resumeAll() override { clips.resumeAll(); }

  // Closes the device for as long as the wait lasts: an open one wakes the processor 43 times a second, sound or none.
  // Meanwhile only the volumes may be set. Afterwards the music and the loops go on, and all other sounds are over.
  void sleepDuring(const std::function<void()>& wait);

 private:
  void startMusicAt(double seconds);
  void closeDevice();
  void reopenDevice();
  // Null if it cannot be played.
  Mix_Chunk* soundNamed(std::string_view name);

  AssetFolder& assets;
  SoundDevice device;
  ChannelPool effects;
  ChannelPool clips;
  std::map<std::string, SdlHandle<Mix_Chunk, Mix_FreeChunk>, std::less<>> sounds;
  SdlHandle<Mix_Music, Mix_FreeMusic> music;
  std::string musicName;  // Empty until music is started.

  std::mutex volumeMutex;  // Over these two, and over the opening and closing of the device.
  double musicVolume = 1;
  double effectsVolume = 1;
};

}  // namespace cookplay
