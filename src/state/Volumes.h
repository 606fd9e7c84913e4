// How loud the music and the effects are. Every change of a volume goes through here, so that one rule always holds:
// a game muted with the sound button (`isBG_Sound` false) stays muted until the button is pressed again.
//
// The host silences and restores the sound from threads of its own. So this is also the only writer of the shared
// state's sound settings, and does it under a lock; the main thread may read them freely.
#pragma once

#include "engine/Audio.h"

namespace cookplay {

// From 0 to 1; more counts as 1.
struct Volumes {
  double music;
  double effects;
};

// What the main menu and the sound button switch on.
inline constexpr Volumes menuVolumes{.music = 0.6, .effects = 1.0};

// --- For the main thread. In a muted game, a volume that is set becomes 0.

void setVolumes(Volumes volumes);
void setMusicVolume(double volume);
void setEffectsVolume(double volume);

// The sound button: flips `isBG_Sound`, between silence and `menuVolumes`.
void toggleSound();

// Reads `isMusicOn`, `isSoundOn`, `MusicSound` and `SFXSound` from the store.
void loadSoundSettings();

// --- For any thread, at any time. They do nothing while there is no `VolumeLink`.

void silenceVolumes();

// Back to `MusicSound` and `SFXSound`. A volume whose switch is off stays as it is.
void restoreVolumes();

// Lets other threads reach the audio for as long as it lives, which must be no longer than the audio does. There is one
// at a time. Its destructor waits for a call that is under way.
class VolumeLink {
 public:
  explicit VolumeLink(Audio& audio);
  VolumeLink(const VolumeLink&) = delete;
  VolumeLink& operator=(const VolumeLink&) = delete;
  ~VolumeLink();
};

}  // namespace cookplay
