/*
 * Each channel's record keeps the last sound it was given, and the mixer is asked whether that
 * still plays. `play` overwrites the record of the channel that is least worth keeping; the ids it
 * hands out rise, so they also tell age. To carry loops over a reopening of the mixer, take
 * `loops` before it closes and pass them to `restart` afterwards.
 */
#include "platform/sdl/ChannelPool.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cookplay {

// 0.5 gives 64 of the mixer's 128. Zero, negative numbers and NaN give 0.
int mixerVolume(double volume) {
  return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
}

ChannelPool::ChannelPool(int firstChannel, int count) {
  for (int index = 0; index < count; ++index) channels.push_back({firstChannel + index});
}

EffectId ChannelPool::play(Mix_Chunk& sound, Playing playing, std::optional<double> volume) {
  // Compared from left to right, false before true. A running one-off with id 7 makes (true, true,
  // false, 7) and a running loop with id 3 makes (true, true, true, 3), so the one-off gives way
  // although it is newer.
  const auto worth = [](const Channel& channel) {
    return std::tuple(Mix_Playing(channel.number) != 0,
                      Mix_Paused(channel.number) == 0,
                      channel.playing == Playing::Looped,
                      channel.sound);
  };
  const auto channel = std::ranges::min_element(channels, {}, worth);
  if (channel == channels.end()) return EffectId::None;

  if (volume) Mix_Volume(channel->number, mixerVolume(*volume));
  Mix_PlayChannel(channel->number, &sound, mixerLoops(playing));
  channel->playing = playing;
  channel->sound = EffectId{++soundsPlayed};
  return channel->sound;
}

void ChannelPool::stop(EffectId id) {
  // An id whose channel has since gone to another sound is not found, so stopping it does nothing.
  const auto channel = std::ranges::find(channels, id, &Channel::sound);
  if (channel != channels.end()) Mix_HaltChannel(channel->number);
}

void ChannelPool::stopAll() {
  for (const Channel& channel : channels) Mix_HaltChannel(channel.number);
}

void ChannelPool::pauseAll() {
  for (const Channel& channel : channels) Mix_Pause(channel.number);
}

void ChannelPool::resumeAll() {
  for (const Channel& channel : channels) Mix_Resume(channel.number);
}

std::vector<ChannelPool::Loop> ChannelPool::loops() const {
  std::vector<Loop> found;
  for (const Channel& channel : channels) {
    if (channel.playing != Playing::Looped || !Mix_Playing(channel.number)) continue;
    found.push_back({channel.number, Mix_GetChunk(channel.number), Mix_Paused(channel.number) != 0});
  }
  return found;
}

void ChannelPool::restart(const std::vector<Loop>& loops) {
  for (const Loop& loop : loops) {
    // This starts the loop unpaused, so a paused one has to be paused again.
    Mix_PlayChannel(loop.channel, loop.sound, mixerLoops(Playing::Looped));
    if (loop.isPaused) Mix_Pause(loop.channel);
  }
}

void ChannelPool::setVolume(double volume) const {
  for (const Channel& channel : channels) Mix_Volume(channel.number, mixerVolume(volume));
}

}  // namespace cookplay
