/*
 * Measures what the SDL mixer puts out to learn which sounds play and how loud. Each test sound is
 * a WAV file of one constant level, so the first sample of a mixed buffer is the sum of the levels
 * sounding. The mixer hands each finished buffer to listen() on its own thread, which passes the
 * level to the test through two atomics, and level() waits for a fresh buffer before it reads. A
 * test must call start() first, because until then there is no audio object to play on.
 */
#include "platform/sdl/SdlAudio.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "ScopedVariable.h"
#include "engine/Time.h"
#include "support/HeadlessPlatform.h"
#include "support/ScratchFolder.h"

namespace cookplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The test sounds hold one level, so the level that comes out of the mixer tells which of them are sounding.
constexpr int quiet = 128;
// A hundred times the quiet level, so sums stay telling: one of each gives 12928, far below the
// 16-bit limit of 32767. Halves and quarters of both are whole numbers, which lets the tests
// compare exactly.
constexpr int loud = 12800;

// The length is given explicitly because the bytes may contain zeros, at which a plain C string
// would end.
template <class Number>
std::string bytesOf(Number number) {
  return {reinterpret_cast<const char*>(&number), sizeof number};
}

// The type of each argument sets the width of its header field: an int fills four bytes, an
// int16_t two. Changing a constant's type would shift the rest of the header. The samples take 5 *
// 44100 * 2 = 441000 bytes, five seconds, so that a sound played once is still sounding when its
// level is read.
std::string wavAtLevel(std::int16_t level) {
  constexpr int rate = 44100;
  constexpr int length = 5 * rate * int{sizeof level};
  constexpr std::int16_t pcm = 1, mono = 1, sampleBytes = 2, sampleBits = 16;
  std::string wav = "RIFF" + bytesOf(36 + length) + "WAVEfmt " + bytesOf(16) + bytesOf(pcm) + bytesOf(mono) +
                    bytesOf(rate) + bytesOf(rate * sampleBytes) + bytesOf(sampleBytes) + bytesOf(sampleBits) + "data" +
                    bytesOf(length);
  for (int written = 0; written < length; written += sampleBytes) wav += bytesOf(level);
  return wav;
}

class SdlAudioTest : public testing::Test {
 protected:
  SdlAudioTest() {
    folder.write("quiet.wav", wavAtLevel(quiet));
    folder.write("loud.wav", wavAtLevel(loud));
  }

  // The driver's variable is set only while the audio object is constructed, and has its old value
  // again when this returns.
  void start(const char* driver = "dummy") {
    const ScopedVariable chosen("SDL_AUDIODRIVER", driver);
    audio.emplace(platform.services().assets, platform.services().log);
    Mix_SetPostMix(listen, this);
  }

  // The level is stored before the count goes up, so whoever sees the new count also sees a level
  // at least that recent.
  static void listen(void* self, Uint8* stream, int) {
    auto& test = *static_cast<SdlAudioTest*>(self);
    test.lastLevel = *reinterpret_cast<const std::int16_t*>(stream);
    ++test.buffersMixed;
  }

  // Of a buffer that was begun after this call.
  int level() {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Waits for two buffers, because the next one to finish may have been begun before the call.
    // At a count of 7 it waits for 9, as buffer 8 may still hold the old state.
    for (const int awaited = buffersMixed + 2; buffersMixed < awaited; std::this_thread::sleep_for(1ms)) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the mixer is not running");
    }
    return lastLevel;
  }

  // Unhooks the callback while the fixture is still whole, as listen() writes to its members.
  void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

  ScratchFolder folder;
  HeadlessPlatform platform{folder.path()};
  std::atomic<int> lastLevel = 0;
  std::atomic<int> buffersMixed = 0;
  // Declared last and so destroyed first, while the assets and the log that it was given still
  // exist.
  std::optional<SdlAudio> audio;
};

TEST_F(SdlAudioTest, PausedEffectsGiveWayToNewOnes) {
  start();
  for (int effect = 0; effect < 100; ++effect) audio->playEffect("quiet.wav", Playing::Looped);
  audio->pauseAllEffects();
  EXPECT_EQ(level(), 0);
  audio->playEffect("loud.wav", Playing::Once);
  audio->playEffect("quiet.wav", Playing::Once);
  // Both new sounds must be heard in full, 12800 + 128, although a hundred paused loops came
  // before them.
  EXPECT_EQ(level(), loud + quiet);
}

TEST_F(SdlAudioTest, AFloodOfEffectsSparesALoop) {
  start();
  audio->playEffect("loud.wav", Playing::Looped);
  for (int effect = 0; effect < 100; ++effect) audio->playEffect("quiet.wav", Playing::Once);
  // Without the loop, even a hundred quiet effects would add up to just 100 * 128 = 12800, which
  // is not greater than loud.
  EXPECT_GT(level(), loud);
}

TEST_F(SdlAudioTest, AStaleIdStopsNothing) {
  start();
  const EffectId stale = audio->playEffect("loud.wav", Playing::Once);
  audio->stopEffect(stale);
  EXPECT_EQ(level(), 0);
  for (int effect = 0; effect < 100; ++effect) audio->playEffect("quiet.wav", Playing::Once);
  // The level of the flood is the yardstick: if the stale id stopped one of these effects, the
  // level would fall by 128.
  const int allChannels = level();
  audio->stopEffect(stale);
  audio->stopEffect(EffectId::None);
  EXPECT_EQ(level(), allChannels);
}

TEST_F(SdlAudioTest, VolumesClampAndReachWhatPlaysAndWhatFollows) {
  start();
  audio->setEffectsVolume(0.5);
  audio->setMusicVolume(0.25);
  audio->playEffect("quiet.wav", Playing::Looped);
  audio->playMusic("loud.wav");
  EXPECT_EQ(level(), quiet / 2 + loud / 4);
  // The volumes are set from another thread, which is joined before the level is read. 1.2 counts
  // as 1 and -1 as 0, so the effect alone remains at 128.
  std::jthread([this] {
    audio->setEffectsVolume(1.2);
    audio->setMusicVolume(-1);
  }).join();
  EXPECT_EQ(level(), quiet);
}

TEST_F(SdlAudioTest, ClipsAndEffectsLeaveEachOtherAlone) {
  start();
  audio->playEffect("quiet.wav", Playing::Looped);
  audio->play("loud.wav", 0.5);
  // This must silence just the clip, and pauseAllEffects() below just the effect, so each check
  // expects the level of the other one.
  audio->pauseAll();
  EXPECT_EQ(level(), quiet);
  audio->resumeAll();
  audio->pauseAllEffects();
  EXPECT_EQ(level(), loud / 2);
  audio->resumeAllEffects();
  audio->stopAll();
  EXPECT_EQ(level(), quiet);
  audio->play("loud.wav", 1);
  audio->setEffectsVolume(0);
  audio->stopAllEffects();
  EXPECT_EQ(level(), loud);
}

TEST_F(SdlAudioTest, AfterASleepTheMusicAndTheLoopsGoOnAtTheVolumesSetMeanwhile) {
  start();
  audio->playMusic("quiet.wav");
  audio->playEffect("quiet.wav", Playing::Looped);
  audio->pauseAllEffects();
  audio->stopEffect(audio->playEffect("quiet.wav", Playing::Looped));
  const EffectId loop = audio->playEffect("loud.wav", Playing::Looped);
  audio->playEffect("loud.wav", Playing::Once);

  // The device is closed inside the callback, hence no open spec. Afterwards the music gives 32
  // and the loud loop 6400. The paused loop stays paused, the stopped one stays gone, and the
  // sound played once does not return, as it would add another 6400.
  audio->sleepDuring([this] {
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    audio->setMusicVolume(0.25);
    audio->setEffectsVolume(0.5);
  });
  EXPECT_EQ(level(), quiet / 4 + loud / 2);
  // An id handed out before the sleep still stops its loop after it.
  audio->stopEffect(loop);
  audio->resumeAllEffects();
  EXPECT_EQ(level(), quiet / 4 + quiet / 2);
}

TEST_F(SdlAudioTest, ADamagedSoundCostsOneLine) {
  std::filesystem::copy(builtAssetsPath() + "/tap_menu.mp3", folder.path("whole.mp3"));
  for (const char* name : {"effect.mp3", "music.mp3"}) folder.write(name, "ID3" + std::string(5000, 'x'));
  start();
  // Anything that a decoder printed to stderr by itself would show up here. The only report
  // allowed is one warning for each bad file, even after two attempts.
  testing::internal::CaptureStderr();
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(audio->playEffect("effect.mp3", Playing::Once), EffectId::None);
    audio->playMusic("music.mp3");
    audio->play("missing.mp3", 1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(audio->playEffect("whole.mp3", Playing::Once), EffectId::None);
  EXPECT_THAT(platform.warnings,
              ElementsAre(HasSubstr("effect.mp3"), HasSubstr("music.mp3"), HasSubstr("missing.mp3")));
}

// No driver has the name "none", so no device opens. The music still counts as playing once it was
// asked for, and the other calls must pass without a second warning.
TEST_F(SdlAudioTest, WithoutADeviceAllIsSilentAfterOneLine) {
  start("none");
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->playMusic("loud.wav");
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->resumeMusic();
  audio->setMusicVolume(1);
  audio->setEffectsVolume(1);
  audio->stopEffect(audio->playEffect("loud.wav", Playing::Looped));
  audio->pauseAllEffects();
  audio->play("loud.wav", 1);
  audio->stopAll();
  EXPECT_THAT(platform.warnings, ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
}  // namespace cookplay
