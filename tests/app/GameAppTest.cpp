/*
 * Launches the app on a headless platform, again and again where needed, and checks what it
 * stores, which design size it picks and how loud it is. The platform outlives a launch, so stored
 * values, clock and volumes carry over while engine and app are built anew. The sound tests set
 * the stored switches, the host's on and off calls, the background and the mute button against
 * each other and compare the resulting pair of volumes.
 */
#include "app/GameApp.h"

#include <gmock/gmock.h>

#include <thread>

#include "bridge/NativeBridge.h"
#include "engine/Engine.h"
#include "state/Layout.h"
#include "support/HeadlessPlatform.h"

namespace cookplay {
namespace {

using Heard = std::pair<double, double>;  // The music's volume and the effects'.

constexpr Heard silence{0, 0};
// Float literals on purpose: 0.1F widened to double differs from 0.1, and the volumes are compared
// exactly.
constexpr Heard firstLaunchVolumes{0.1F, 0.7F};

struct App : testing::Test {
  // Ends the run before, as a new process would. The store's file stays.
  void launch() {
    // The app has to go before its engine. Without this, emplace would destroy the old engine
    // while the old app still stood on it.
    end();
    engine.emplace(platform.services(), 1);
    // A failed assertion here leaves only launch(), and the calling test goes on.
    ASSERT_TRUE(app.emplace().launch());
  }
  void end() {
    app.reset();
    engine.reset();
  }
  Heard heard() const { return {platform.musicVolume, platform.effectsVolume}; }

  HeadlessPlatform platform;
  std::optional<Engine> engine;
  std::optional<GameApp> app;
};

TEST_F(App, FirstLaunchStoresTheDefaultsAndStartsTheServices) {
  platform.answer("isOpenFromList", 4);
  launch();

  const int today = NativeBridge::getDate();
  const StoredValues defaults{
      {"AdScale", 1.0F},
      {"IsVideoComplated", false},
      {"isGamePlayFirstTime", true},
      {"isGamePlayFirstTimeStart", true},
      {"isGameLaunchFirstTime1", true},
      {"isSpinEnable", true},
      {"IsRivewDone", false},
      {"PrvDate", today},
      {"SFXSound", 0.7F},
      {"MusicSound", 0.1F},
      {"isMusicOn", true},
      {"isSoundOn", true},
      {"isAdmobEnable", true},
      {"GameStartNewDay", 0},
  };
  // The whole store is compared, so an extra key fails as surely as a wrong value.
  EXPECT_EQ(platform.saved, defaults);
  EXPECT_EQ(platform.windowTitle, "CookPlay");
  EXPECT_EQ(state().UnistallSelect, 4);
  ASSERT_GE(platform.events.size(), 2U);
  EXPECT_EQ(platform.events[0], "java isOpenFromList");
  EXPECT_EQ(platform.events[1], "analytics initialised");
}

TEST_F(App, LaterLaunchKeepsTheSettingsAndStartsFromAFreshState) {
  launch();
  const int firstDay = state().CurrentDate;
  NativeBridge::SetUserDefaultFloat("MusicSound", 0.4F);
  NativeBridge::SetUserDefaultFloat("AdScale", 0.8F);
  state().WhichLevel = 5;

  platform.clockMillis += NativeBridge::getHtoMS(48);
  // Forgets the two writes above, so that the count below covers the second launch alone.
  platform.saves = 0;
  platform.windowTitle = "Opened by the host";
  platform.javaAnswers.erase("isOpenFromList");
  launch();

  EXPECT_EQ(platform.saves, 3);
  // Unlike the music volume, the stored scale of 0.8 does not survive a launch.
  EXPECT_EQ(platform.saved.at("AdScale"), StoredValue(1.0F));
  EXPECT_EQ(platform.windowTitle, "Opened by the host");
  EXPECT_EQ(state().MusicSound, 0.4F);
  EXPECT_EQ(state().PrvDate, firstDay);
  EXPECT_NE(state().CurrentDate, firstDay);
  EXPECT_EQ(state().WhichLevel, 1);
  EXPECT_EQ(state().UnistallSelect, 0);
}

TEST_F(App, OnlyAWindowWiderThanTallIsLandscape) {
  // The square window settles the boundary: equal sides count as portrait.
  const std::pair<Size, Size> cases[] = {{{1280, 720}, landscapeDesign},
                                         {{800, 800}, portraitDesign},
                                         {{720, 1280}, portraitDesign}};
  for (const auto& [window, design] : cases) {
    platform.window = window;
    launch();
    EXPECT_EQ(engine->windowSize(), design) << window.width << " x " << window.height;
    // The state keeps the height of the real window, not that of the design.
    EXPECT_EQ(state().Device_Resosultion_Height, window.height);
  }
}

TEST_F(App, BackgroundStopsAndSilencesUntilTheForeground) {
  launch();
  app->enterBackground();
  EXPECT_TRUE(engine->areFramesStopped());
  EXPECT_EQ(heard(), silence);

  app->enterForeground();
  EXPECT_FALSE(engine->areFramesStopped());
  EXPECT_EQ(heard(), firstLaunchVolumes);
}

TEST_F(App, AStoredSwitchHoldsOverRestoresAndLaunches) {
  launch();
  GameApp::setMusicStatus(false);
  GameApp::setSoundStatus(false);
  EXPECT_EQ(heard(), silence);
  GameApp::setMusicStatus(true);

  launch();
  NativeBridge::SoundOff();
  EXPECT_EQ(heard(), silence);
  NativeBridge::SoundOn();
  // The host's call brings back the music, but the effects were switched off before the launch and
  // stay at 0.
  EXPECT_EQ(heard(), Heard(0.1F, 0));
}

TEST_F(App, AMutedGameStaysMutedUntilTheButtonIsPressedAgain) {
  launch();
  toggleSound();
  EXPECT_EQ(heard(), silence);

  // From here each way of restoring the sound is tried in turn, and none may lift the mute.
  app->enterBackground();
  app->enterForeground();
  EXPECT_EQ(heard(), silence);
  NativeBridge::SoundOn();
  EXPECT_EQ(heard(), silence);
  GameApp::setMusicStatus(true);
  GameApp::setSoundStatus(true);
  EXPECT_EQ(heard(), silence);

  toggleSound();
  // The button brings its own pair of volumes, not those of the first launch.
  EXPECT_EQ(heard(), Heard(0.6, 1));
}

TEST_F(App, SoundOnFromAnotherThreadNeverOvertakesTheButtonOrOutlivesTheGame) {
  {
    // Calls SoundOn without a pause until the enclosing block ends, where the jthread asks for a
    // stop and joins.
    const std::jthread host([](const std::stop_token& stop) {
      while (!stop.stop_requested()) NativeBridge::SoundOn();
    });
    for (int run = 0; run < 20; ++run) {
      launch();
      for (int mute = 0; mute < 500; ++mute) {
        toggleSound();
        // A call that began before the mute must not raise the volume after it. The tight loop
        // gives 20 x 500 chances for that.
        ASSERT_EQ(heard(), silence);
        toggleSound();
      }
    }
    // The game ends while the other thread is still calling, so SoundOn also meets an engine that
    // is going or gone.
    end();
  }
  const Heard atTheEnd = heard();
  // With no game left, the call must change nothing.
  NativeBridge::SoundOff();
  EXPECT_EQ(heard(), atTheEnd);
}

}  // namespace
}  // namespace cookplay
