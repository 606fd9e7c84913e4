// The two audio interfaces that a platform fills. Sounds are named by asset. Without a sound device both play silently.
#pragma once

#include <string_view>

namespace cookplay {

// Names one playing of an effect. An id is never used twice, so a stale one is harmless.
enum class EffectId : unsigned { None = 0 };

enum class Playing { Once, Looped };

// Music and effects. The volumes are clamped to 0..1 and may be set from any thread; the rest is for the main thread.
class Audio {
 public:
  virtual ~Audio() = default;

  // Loops, in place of any music that was playing.
  virtual void playMusic(std::string_view name) = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(double volume) = 0;

  virtual EffectId playEffect(std::string_view name, Playing playing) = 0;
  virtual void stopEffect(EffectId effect) = 0;
  virtual void stopAllEffects() = 0;
  // Effects that are played afterwards sound as usual, however many were paused and never resumed.
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void setEffectsVolume(double volume) = 0;
};

// The second interface: clips that play once at a volume of their own, untouched by anything done to `Audio`.
class ClipPlayer {
 public:
  virtual ~ClipPlayer() = default;

  virtual void play(std::string_view name, double volume) = 0;
  virtual void stopAll() = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
};

}  // namespace cookplay
