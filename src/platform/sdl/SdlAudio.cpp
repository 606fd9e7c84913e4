/*
 * Plays one piece of music as a stream, and other sounds through two pools of mixer channels that
 * share a cache of decoded sounds but stop and pause separately. Volumes are stored under a mutex
 * even while the device is closed, and reopening applies them again. For a sleep, the loops and
 * the music's position are noted, the device is closed, and both are restored after the wait.
 */
#include "platform/sdl/SdlAudio.h"

namespace cookplay {
namespace {

constexpr int effectChannels = 24;
constexpr int clipChannels = 8;

}  // namespace

// Effects take channels 0 to 23 and clips 24 to 31. Without a device both pools are empty.
SdlAudio::SdlAudio(AssetFolder& assets, Log& log)
    : assets(assets),
      device(effectChannels + clipChannels, log),
      effects(0, device.isOpen() ? effectChannels : 0),
      clips(effectChannels, device.isOpen() ? clipChannels : 0) {}

void SdlAudio::playMusic(std::string_view name) {
  musicName = name;
  startMusicAt(0);
}

void SdlAudio::startMusicAt(double seconds) {
  constexpr int noFade = 0;
  // The old piece is freed before the search, so it does not play on if the new one is missing.
  music.reset();
  const auto path = assets.find(musicName);
  if (!path || !device.isOpen()) return;
  music.reset(Mix_LoadMUS(path->c_str()));
  if (!music || Mix_FadeInMusicPos(music.get(), mixerLoops(Playing::Looped), noFade, seconds) != 0) {
    assets.report(musicName, "is damaged");
  }
}

void SdlAudio::resumeMusic() {
  if (music) Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(double volume) {
  const std::scoped_lock lock(volumeMutex);
  musicVolume = volume;
  if (device.isOpen()) Mix_VolumeMusic(mixerVolume(volume));
}

EffectId SdlAudio::playEffect(std::string_view name, Playing playing) {
  Mix_Chunk* const sound = soundNamed(name);
  return sound ? effects.play(*sound, playing) : EffectId::None;
}

void SdlAudio::setEffectsVolume(double volume) {
  const std::scoped_lock lock(volumeMutex);
  effectsVolume = volume;
  if (device.isOpen()) effects.setVolume(volume);
}

void SdlAudio::play(std::string_view name, double volume) {
  if (Mix_Chunk* const sound = soundNamed(name)) clips.play(*sound, Playing::Once, volume);
}

void SdlAudio::sleepDuring(const std::function<void()>& wait) {
  if (!device.isOpen()) return wait();
  const std::vector<ChannelPool::Loop> loops = effects.loops();
  // Must come before closeDevice(), which frees the music.
  const double musicPosition = music ? Mix_GetMusicPosition(music.get()) : 0;
  closeDevice();
  wait();
  reopenDevice();
  if (!device.isOpen()) return;
  ChannelPool::restart(loops);
  if (isMusicPlaying()) startMusicAt(musicPosition);
}

void SdlAudio::closeDevice() {
  music.reset();
  // Keeps a volume setter on another thread from reaching the mixer between its isOpen() check and
  // its call.
  const std::scoped_lock lock(volumeMutex);
  device.close();
}

void SdlAudio::reopenDevice() {
  const std::scoped_lock lock(volumeMutex);
  device.open();
  if (device.isOpen()) {
    Mix_VolumeMusic(mixerVolume(musicVolume));
    effects.setVolume(effectsVolume);
  } else {
    effects = clips = ChannelPool(0, 0);
  }
}

Mix_Chunk* SdlAudio::soundNamed(std::string_view name) {
  // A failed name keeps its null entry, so later calls neither search nor report again.
  const auto [entry, isNew] = sounds.try_emplace(std::string(name));
  if (const auto path = isNew ? assets.find(name) : std::nullopt; path && device.isOpen()) {
    entry->second.reset(Mix_LoadWAV(path->c_str()));
    if (!entry->second) assets.report(name, "is damaged");
  }
  return entry->second.get();
}

}  // namespace cookplay
