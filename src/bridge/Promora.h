// The advertising SDK. Main thread only, but for the reward listener; a method that the SDK lacks is simply not called.
#pragma once

namespace cookplay {

// Hears how a reward video went, on whichever thread the SDK reports it.
class PromoraRewardListener {
 public:
  virtual ~PromoraRewardListener() = default;

  virtual void rewardAdLoaded() = 0;
  virtual void rewardAdFailedToLoad() = 0;
  virtual void userEarnedReward() = 0;
};

class Promora {
 public:
  // The SDK's own code for a place on the screen.
  using rectangleBannerPostion = int;

  Promora() = delete;

  static bool isIconADLoaded();
  static bool isInterstitalADLoaded();
  static bool isOverlayADLoaded();

  static void showInterstitialAds();
  static void ShowOverlayAD();
  static void showAppOpenAD();
  static void showRewardAds();
  static void showMoreApps();

  static void showBannerAdsTop();
  static void showBannerAdsBottom();
  static void hideBannerAds();
  // In screen pixels; 0 when the SDK names no number.
  static int getBannerHeight();

  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();

  // Centred on (x, y), in the window's design units.
  static void showIconAd(double x, double y, double width, double height);
  static void hideIconAd();

  // --- For any thread, at any time. The listener is not owned. Once it has been replaced or removed, no call of it is
  // under way on another thread, and it may be destroyed.

  static void setPromoraRewardListener(PromoraRewardListener* listener);
  static void removePromoraRewardListener();
  // Passes one of the SDK's reports on to the listener, if there is one.
  static void tellRewardListener(void (PromoraRewardListener::*report)());
};

}  // namespace cookplay
