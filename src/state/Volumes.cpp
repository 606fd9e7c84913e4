/*
 * Works out each volume from the wanted loudness and the sound button, and hands it to the audio.
 * Calls for the main thread reach the audio through the engine; those for other threads go through
 * `linkedAudio`, which is set only while a `VolumeLink` lives.
 */
#include "state/Volumes.h"

#include <mutex>

#include "engine/Engine.h"
#include "state/SharedState.h"
#include "state/StoredKeys.h"

namespace cookplay {
namespace {

// Held from reading the settings to setting the volume, so that a restore cannot overtake the sound button.
std::mutex volumeMutex;
// Guarded by `volumeMutex`. Null means that there is no link.
Audio* linkedAudio = nullptr;

double unlessMuted(double volume) { return state().isBG_Sound ? volume : 0; }

void applyVolumes(Audio& audio, Volumes volumes) {
  audio.setMusicVolume(unlessMuted(volumes.music));
  audio.setEffectsVolume(unlessMuted(volumes.effects));
}

}  // namespace

void setVolumes(Volumes volumes) {
  const std::lock_guard lock(volumeMutex);
  applyVolumes(engine().audio(), volumes);
}

void setMusicVolume(double volume) { engine().audio().setMusicVolume(unlessMuted(volume)); }

void setEffectsVolume(double volume) { engine().audio().setEffectsVolume(unlessMuted(volume)); }

void toggleSound() {
  const std::lock_guard lock(volumeMutex);
  // Flipped first, because `applyVolumes` reads it: the result is 0.6 and 1.0 after unmuting, 0
  // and 0 after muting.
  state().isBG_Sound = !state().isBG_Sound;
  applyVolumes(engine().audio(), menuVolumes);
}

void loadSoundSettings() {
  const Store& store = engine().store();
  // `restoreVolumes` may read these four on another thread. Loading them changes no volume yet.
  const std::lock_guard lock(volumeMutex);
  state().isMusicOn = store.get<bool>(keys::isMusicOn);
  state().isSoundOn = store.get<bool>(keys::isSoundOn);
  state().MusicSound = store.get<float>(keys::MusicSound);
  state().SFXSound = store.get<float>(keys::SFXSound);
}

void silenceVolumes() {
  const std::lock_guard lock(volumeMutex);
  // Leaves the settings alone, so that `restoreVolumes` still finds what to go back to.
  if (linkedAudio) applyVolumes(*linkedAudio, {.music = 0, .effects = 0});
}

void restoreVolumes() {
  const std::lock_guard lock(volumeMutex);
  // Checked under the lock, so the link cannot end between this test and the calls below.
  if (!linkedAudio) return;
  if (state().isMusicOn) linkedAudio->setMusicVolume(unlessMuted(state().MusicSound));
  if (state().isSoundOn) linkedAudio->setEffectsVolume(unlessMuted(state().SFXSound));
}

VolumeLink::VolumeLink(Audio& audio) {
  const std::lock_guard lock(volumeMutex);
  linkedAudio = &audio;
}

VolumeLink::~VolumeLink() {
  const std::lock_guard lock(volumeMutex);
  linkedAudio = nullptr;
}

}  // namespace cookplay
