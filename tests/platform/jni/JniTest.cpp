/*
 * Runs the game's bridge to Java against a real virtual machine, in both directions. On the way
 * out, the game's static functions reach the Java service of the current Engine, here
 * DivertedCalls, which may swap the class name before JniCalls makes the call. On the way in,
 * registerCallbacks ties native functions to Java methods, and the Java class Caller sets them off
 * from another thread. The tests share one machine, so TearDown demands that each of them leaves
 * neither a pending exception nor a complaint behind.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "app/GameApp.h"
#include "bridge/AdSponsor.h"
#include "bridge/NativeBridge.h"
#include "bridge/Promora.h"
#include "engine/Engine.h"
#include "platform/jni/CheckedJvm.h"
#include "platform/jni/JniCalls.h"
#include "platform/jni/NativeMethods.h"
#include "support/HeadlessPlatform.h"

namespace cookplay {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr JavaClass faultyHost{"cookplay/FaultyHost"};

// Real JNI calls, which a test may divert to another class than the one the game names.
struct DivertedCalls final : JavaCalls {
  explicit DivertedCalls(Log& log) : real(checkedJvm(), log) {}

  void call(const JavaCall& call) override { real.call(diverted(call)); }
  std::optional<int> askInt(const JavaCall& call) override { return real.askInt(diverted(call)); }
  std::optional<bool> askBool(const JavaCall& call) override { return real.askBool(diverted(call)); }
  std::optional<std::string> askText(const JavaCall& call) override { return real.askText(diverted(call)); }

  JavaCall diverted(const JavaCall& call) const {
    return {standIn.value_or(call.classPath), call.method, call.arguments};
  }

  JniCalls real;
  // While this is set it replaces the class of each call made through the overrides, whatever
  // class the call names.
  std::optional<std::string> standIn;
};

struct Jni : testing::Test {
  // Taking the complaints also empties them, so that one test's misuse of JNI is not blamed on the
  // next.
  void TearDown() override {
    EXPECT_FALSE(checkedJvm().ExceptionCheck());
    EXPECT_EQ(takeJvmComplaints(), "");
  }

  // The platform's own services with the Java one exchanged. The braces are matched by position,
  // so their order must follow the members of Platform.
  Platform services() {
    const Platform base = platform.services();
    return {base.log, base.assets, base.view, base.audio, base.clips, base.storage, java, base.analytics, base.system};
  }
  // Uses the real calls directly, so that a standIn cannot lead it away from Caller.
  void tellCaller(std::string method, std::vector<JavaArgument> arguments = {}) {
    java.real.call({"cookplay/Caller", std::move(method), std::move(arguments)});
  }
  void callFromJavaThread(const std::string& name) { tellCaller("callFromAnotherThread", {name}); }

  HeadlessPlatform platform;
  DivertedCalls java{platform.services().log};
};

// The braces must deduce a single type, so a loop can hold only functions of one signature: the
// first takes those without arguments, the second those with a text. The two that take numbers
// follow by themselves.
void makeEveryRequest() {
  for (const auto request : {AdSponsor::shareGame,
                             AdSponsor::RateGame,
                             AdSponsor::AppOpenMethod,
                             AdSponsor::showSponsorAds,
                             AdSponsor::showVideoSponsorAds,
                             NativeBridge::ExitGame,
                             NativeBridge::QuitGame,
                             NativeBridge::GetCurrency,
                             Promora::showInterstitialAds,
                             Promora::ShowOverlayAD,
                             Promora::showAppOpenAD,
                             Promora::showRewardAds,
                             Promora::showMoreApps,
                             Promora::showBannerAdsTop,
                             Promora::showBannerAdsBottom,
                             Promora::hideBannerAds,
                             Promora::hideRectangleBanner,
                             Promora::hideIconAd}) {
    request();
  }
  for (const auto request : {AdSponsor::setFirebaseEvent,
                             NativeBridge::ShareMenuOpen,
                             NativeBridge::openShareGameLink,
                             NativeBridge::SaveToImage}) {
    request("text");
  }
  Promora::showRectangleBanner(4);
  Promora::showIconAd(86, 650, 100, 100);
}

TEST_F(Jni, TheDesktopHostHasEveryMethod) {
  const Engine engine(services(), 1);
  makeEveryRequest();
  // Tells the host's answer, 0, from the default, which is this very number, as the next test
  // shows.
  state().UnistallSelect = 3;
  EXPECT_EQ(GameApp::isOpenFromList(), 0);
  EXPECT_EQ(AdSponsor::Show_Level_No(6), "7");
  EXPECT_FALSE(NativeBridge::isInternetConnected());
  EXPECT_TRUE(Promora::isInterstitalADLoaded());
  EXPECT_FALSE(Promora::isIconADLoaded());
  EXPECT_FALSE(Promora::isOverlayADLoaded());
  EXPECT_EQ(Promora::getBannerHeight(), 0);
  EXPECT_THAT(platform.warnings, IsEmpty());
}

TEST_F(Jni, AFaultyOrAbsentHostGivesTheDefaultsAndIsReportedOnce) {
  const Engine engine(services(), 1);
  state().UnistallSelect = 3;
  // The faulty host comes round twice, to show that a change of host in between does not make its
  // reports come again. It is also the last, so standIn still names it when the leaks are counted.
  for (const char* host : {"cookplay/FaultyHost", "cookplay/NoSuchHost", "cookplay/FaultyHost"}) {
    SCOPED_TRACE(host);
    java.standIn = host;
    makeEveryRequest();
    EXPECT_EQ(GameApp::isOpenFromList(), 3);
    EXPECT_EQ(AdSponsor::Show_Level_No(6), "");
    EXPECT_FALSE(NativeBridge::isInternetConnected());
    EXPECT_FALSE(Promora::isInterstitalADLoaded());
    EXPECT_FALSE(Promora::isIconADLoaded());
    EXPECT_EQ(Promora::getBannerHeight(), 0);
  }
  EXPECT_THAT(platform.warnings, Contains("Java method cookplay/FaultyHost.isIconLoaded threw an exception").Times(1));
  EXPECT_THAT(platform.warnings, Contains("Java method cookplay/FaultyHost.bannerHeight is missing").Times(1));
  EXPECT_EQ(faultyHost.askInt("countLeaks"), 0);
}

// The 14 is the length in UTF-8 bytes: nine for the letters, as the "ü" takes two, one for the
// space and four for the bowl. A hundred calls let a reference lost in each of them add up before
// the leaks are counted.
TEST_F(Jni, TextCrossesWholeAndLeavesNoReferenceBehind) {
  const Engine engine(services(), 1);
  for (int call = 0; call < 100; ++call) {
    // Java counts the bowl as two chars.
    ASSERT_EQ(faultyHost.askText("describe", {"Süppchen 🍜", 14}), "Süppchen 🍜 has 11 chars, not 14");
  }
  EXPECT_EQ(faultyHost.askText("describe", {"", 1}), " has 0 chars, not 1");
  EXPECT_EQ(faultyHost.askInt("countLeaks"), 0);
}

struct RewardCounter final : PromoraRewardListener {
  void rewardAdLoaded() override { ++loaded; }
  void rewardAdFailedToLoad() override { ++failed; }
  void userEarnedReward() override {
    // The listener takes itself away from within its own call, so the bridge must bear a removal
    // while it is reporting.
    Promora::removePromoraRewardListener();
    ++earned;
  }

  // Atomic, because Java's thread counts while the test's thread reads.
  std::atomic<int> loaded = 0;
  std::atomic<int> failed = 0;
  std::atomic<int> earned = 0;
};

TEST_F(Jni, CallbacksFromJavaThreadsReachTheGame) {
  // The function is merely some address to register and is not called through Java here. If the
  // attempt left an exception pending, TearDown would find it.
  registerNative(checkedJvm(), faultyHost, "undeclared", "()V", reinterpret_cast<void*>(makeEveryRequest));
  registerCallbacks(checkedJvm());
  const Engine engine(services(), 1);
  GameApp app;
  app.launch();

  callFromJavaThread("soundOff");
  EXPECT_EQ(platform.effectsVolume, 0);
  callFromJavaThread("soundOn");
  EXPECT_EQ(platform.effectsVolume, 0.7F);

  RewardCounter rewards;
  Promora::setPromoraRewardListener(&rewards);
  // The listener leaves on "earned", so the "loaded" after it is not counted: three loaded, two
  // failed, one earned.
  for (const char* report : {"loaded", "loaded", "loaded", "failed", "failed", "earned", "loaded"}) {
    callFromJavaThread(report);
  }
  EXPECT_EQ(rewards.loaded, 3);
  EXPECT_EQ(rewards.failed, 2);
  EXPECT_EQ(rewards.earned, 1);
  EXPECT_THAT(platform.warnings, IsEmpty());
}

TEST_F(Jni, CallbacksMayComeBeforeTheLaunchAndAfterTheEnd) {
  registerCallbacks(checkedJvm());
  callFromJavaThread("soundOff");
  // There is no engine yet that could turn the sound off, so the volume stays as it was.
  EXPECT_EQ(platform.effectsVolume, 1);

  tellCaller("startPestering");
  for (int run = 0; run < 50; ++run) {
    // On the heap, where the sanitizer sees a call that comes too late.
    const auto shortLived = std::make_unique<HeadlessPlatform>();
    // Declared before the engine and the app and therefore destroyed after them, so a call that
    // arrives while those two are going still finds the counter and the platform in place.
    const auto rewards = std::make_unique<RewardCounter>();
    const Engine engine(shortLived->services(), 1);
    GameApp app;
    app.launch();
    Promora::setPromoraRewardListener(rewards.get());
    // A limit, so that a silent Java thread fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (rewards->loaded + rewards->earned == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    // Must come before the end of the round, which frees the counter while Java's thread goes on
    // calling.
    Promora::removePromoraRewardListener();
    if (rewards->loaded + rewards->earned == 0) {
      // Does not return as a fatal assertion would: the thread must still be told to stop below.
      ADD_FAILURE() << "Java's thread has stopped calling";
      break;
    }
  }
  tellCaller("stopPestering");
  EXPECT_THAT(platform.warnings, IsEmpty());
}

}  // namespace
}  // namespace cookplay
