/*
 * Turns the game's requests into method names, with arguments where needed, and hands them to
 * `promoraSdk`. Questions come back as text, which is compared or parsed here and not kept, so
 * each one asks the SDK again. The only state is the reward listener, guarded by one mutex that
 * setting, removing and reporting all take.
 */
#include "bridge/Promora.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <mutex>

#include "bridge/JavaClasses.h"
#include "engine/Engine.h"

namespace cookplay {
namespace {

// Recursive, so that a listener may remove itself while it is being called.
std::recursive_mutex listenerMutex;
PromoraRewardListener* promoraRewardListener = nullptr;

// Only the exact text "YES" counts; an empty or different answer means no.
bool answersYes(std::string method) { return promoraSdk.askText(std::move(method)) == "YES"; }

}  // namespace

bool Promora::isIconADLoaded() { return answersYes("isIconLoaded"); }

bool Promora::isInterstitalADLoaded() { return answersYes("isLoadinterstitialAd"); }

bool Promora::isOverlayADLoaded() { return answersYes("isAlertLoaded"); }

void Promora::showInterstitialAds() { promoraSdk.call("interstitialAd"); }

void Promora::ShowOverlayAD() { promoraSdk.call("ShowAlertAD"); }

void Promora::showAppOpenAD() { promoraSdk.call("AppOpenAD"); }

void Promora::showRewardAds() { promoraSdk.call("RewardVideoAD"); }

void Promora::showMoreApps() { promoraSdk.call("moreApps"); }

void Promora::showBannerAdsTop() { promoraSdk.call("bannerAdTop"); }

void Promora::showBannerAdsBottom() { promoraSdk.call("bannerAdBottom"); }

void Promora::hideBannerAds() { promoraSdk.call("hideBanner"); }

int Promora::getBannerHeight() {
  // The answer may come with blanks before it and a unit after it.
  const long long height = std::strtoll(promoraSdk.askText("bannerHeight").c_str(), nullptr, 10);
  using Limits = std::numeric_limits<int>;
  // `strtoll` gives 0 when it finds no digits and stops at the limits of its type, so the clamp is
  // what keeps the narrowing from changing a huge number into an unrelated one.
  return static_cast<int>(std::clamp<long long>(height, Limits::min(), Limits::max()));
}

void Promora::showRectangleBanner(rectangleBannerPostion position) {
  promoraSdk.call("showRectangleBanner", {position});
}

void Promora::hideRectangleBanner() { promoraSdk.call("rectangleBannerHide"); }

// The SDK takes left, top, width and height in whole pixels, with y down.
void Promora::showIconAd(double x, double y, double width, double height) {
  const Size window = engine().windowSize();
  const Size screen = engine().platform().view.pixelSize();
  // Design units become pixels by the ratio of the two sizes, with fractions cut off: on a screen
  // 1080 pixels wide and a window of 720 units, 100 units are 150 pixels.
  const auto across = [&](double units) { return static_cast<int>(units * screen.width / window.width); };
  const auto down = [&](double units) { return static_cast<int>(units * screen.height / window.height); };
  const Rect ad = Rect::around({x, y}, {width, height});
  // Flips the y axis by measuring from the window's upper edge: in a window 1280 units high, an ad
  // whose top is at 1250 begins 30 units down.
  promoraSdk.call("showIconAd", {across(ad.left()), down(window.height - ad.top()), across(width), down(height)});
}

// Hides the ad by asking for one with no width and no height.
void Promora::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Promora::setPromoraRewardListener(PromoraRewardListener* listener) {
  // Waits for a report under way on another thread, since `tellRewardListener` holds the lock
  // throughout its call. This is what lets the caller destroy the old listener afterwards.
  const std::lock_guard lock(listenerMutex);
  promoraRewardListener = listener;
}

void Promora::removePromoraRewardListener() { setPromoraRewardListener(nullptr); }

void Promora::tellRewardListener(void (PromoraRewardListener::*report)()) {
  const std::lock_guard lock(listenerMutex);
  if (promoraRewardListener) (promoraRewardListener->*report)();
}

}  // namespace cookplay
