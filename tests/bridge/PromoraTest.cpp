/*
 * Checks how the two ad bridges turn game calls into Java calls and Java's text answers into
 * values. The headless platform supplies the answers and records each call as one line of text, so
 * a test compares both method name and arguments.
 */
#include "bridge/Promora.h"

#include <gmock/gmock.h>

#include <climits>

#include "bridge/AdSponsor.h"
#include "engine/Engine.h"
#include "state/Layout.h"
#include "support/HeadlessPlatform.h"

namespace cookplay {
namespace {

using testing::ElementsAre;

struct AdBridges : testing::Test {
  HeadlessPlatform platform;
  Engine engine{platform.services(), 1};
};

TEST_F(AdBridges, OnlyAnExactYesIsYes) {
  // Neither case nor spaces are forgiven, and an empty answer means no.
  for (const std::string answer : {"YES", "yes", "YES ", " YES", "NO", ""}) {
    platform.answer("isIconLoaded", answer);
    EXPECT_EQ(Promora::isIconADLoaded(), answer == "YES") << '"' << answer << '"';
  }
}

TEST_F(AdBridges, BannerHeightIsTheNumberThatTheAnswerBeginsWith) {
  // Leading blanks and one sign are accepted, and reading stops at the first character that is no
  // digit. No number gives 0. Values out of range are clamped: 4294967386 is 2^32 + 90 and would
  // come out as 90 if it wrapped.
  const std::pair<std::string, int> cases[] = {
      {"90", 90},
      {" \t120px", 120},
      {"px120", 0},
      {"", 0},
      {"-50", -50},
      {"+7.9", 7},
      {"010", 10},
      {"- 5", 0},
      {"4294967386", INT_MAX},
      {"-99999999999999999999999", INT_MIN},
  };
  for (const auto& [answer, height] : cases) {
    platform.answer("bannerHeight", answer);
    EXPECT_EQ(Promora::getBannerHeight(), height) << '"' << answer << '"';
  }
}

TEST_F(AdBridges, IconRectangleIsInWholePixelsFromTheTopLeft) {
  platform.window = {1280, 720};
  engine.setDesignSize(landscapeDesign);
  // The point is the icon's centre, counted from the bottom left. The numbers fit a design of 1024
  // x 768: (86 - 50) x 1.25 = 45 across, and (768 - 650 - 50) x 0.9375 = 63.75, cut to 63, down.
  Promora::showIconAd(86, 650, 100, 100);
  Promora::showIconAd(49, 719, 100, 100);  // Just over the corner: cut toward zero, not down.
  Promora::hideIconAd();
  EXPECT_THAT(platform.events,
              ElementsAre("java showIconAd 45 63 125 93", "java showIconAd -1 0 125 93", "java showIconAd 0 720 0 0"));
}

TEST_F(AdBridges, LevelSlotIsTheSecondOfTwoAnswers) {
  int answers = 0;
  // Numbers its answers, which shows that the first one is asked for and then dropped.
  platform.javaAnswers["Show_Level_call"] = [&](const JavaCall&) { return std::to_string(++answers); };
  EXPECT_EQ(AdSponsor::Show_Level_No(4), "2");
  EXPECT_THAT(platform.events, ElementsAre("java Show_Level_call 4", "java Show_Level_call 4"));
}

TEST_F(AdBridges, EachRequestCallsItsOwnMethod) {
  const std::pair<void (*)(), std::string> cases[] = {
      {AdSponsor::shareGame, "shareLink"},
      {AdSponsor::RateGame, "Review_Popup"},
      {AdSponsor::AppOpenMethod, "AppOpenMethod"},
      {AdSponsor::showSponsorAds, "showSponsorAdsMethod"},
      {AdSponsor::showVideoSponsorAds, "showVideoSponsorAdsMethod"},
      {Promora::showInterstitialAds, "interstitialAd"},
      {Promora::ShowOverlayAD, "ShowAlertAD"},
      {Promora::showAppOpenAD, "AppOpenAD"},
      {Promora::showRewardAds, "RewardVideoAD"},
      {Promora::showMoreApps, "moreApps"},
      {Promora::showBannerAdsTop, "bannerAdTop"},
      {Promora::showBannerAdsBottom, "bannerAdBottom"},
      {Promora::hideBannerAds, "hideBanner"},
      {Promora::hideRectangleBanner, "rectangleBannerHide"},
  };
  for (const auto& [request, method] : cases) {
    // Without this, the calls of earlier cases would still be listed and the exact match would
    // fail.
    platform.events.clear();
    request();
    EXPECT_THAT(platform.events, ElementsAre("java " + method));
  }
}

}  // namespace
}  // namespace cookplay
