// A run of the mixer's channels, shared out among sounds. The mixer must be open whenever it is used.
//
// A new sound always gets a channel: a free one, else that of the oldest paused sound, else that of the oldest that
// plays once, and only then that of a loop.
#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <vector>

#include "engine/Audio.h"

namespace cookplay {

// The mixer's whole number for a volume of 0 to 1. Volumes beyond are clamped.
int mixerVolume(double volume);

// The mixer's count of repeats, in which -1 is for ever.
constexpr int mixerLoops(Playing playing) { return playing == Playing::Looped ? -1 : 0; }

class ChannelPool {
 public:
  struct Loop {
    int channel;
    Mix_Chunk* sound;
    bool isPaused;
  };

  // A pool of no channels plays nothing.
  ChannelPool(int firstChannel, int count);

  // Without a volume of its own, the sound has that of the pool.
  EffectId play(Mix_Chunk& sound, Playing playing, std::optional<double> volume = {});
  void stop(EffectId id);
  void stopAll();
  void pauseAll();
  void resumeAll();

  // A mixer that is closed forgets what it was playing. Loops that are started again keep their ids.
  std::vector<Loop> loops() const;
  static void restart(const std::vector<Loop>& loops);

  // For every sound, now and later. It reads nothing that the other functions change, so any one thread may call it.
  void setVolume(double volume) const;

 private:
  struct Channel {
    int number;
    EffectId sound = EffectId::None;  // The last that it was given.
    Playing playing = Playing::Once;
  };

  std::vector<Channel> channels;
  unsigned soundsPlayed = 0;
};

}  // namespace cookplay
