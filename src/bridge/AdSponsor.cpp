#include "bridge/AdSponsor.h"

#include "bridge/JavaClasses.h"

namespace cookplay {

void AdSponsor::shareGame() { hostActivity.call("shareLink"); }

void AdSponsor::RateGame() { hostActivity.call("Review_Popup"); }

void AdSponsor::AppOpenMethod() { hostActivity.call("AppOpenMethod"); }

void AdSponsor::showSponsorAds() { hostActivity.call("showSponsorAdsMethod"); }

void AdSponsor::showVideoSponsorAds() { hostActivity.call("showVideoSponsorAdsMethod"); }

void AdSponsor::setFirebaseEvent(std::string_view name) { hostActivity.call("firebaseEvent", {std::string(name)}); }

std::string AdSponsor::Show_Level_No(int index) {
  // The host is asked twice for each level, and its second answer is the one that counts.
  const auto ask = [index] { return hostActivity.askText("Show_Level_call", {index}); };
  ask();
  return ask();
}

}  // namespace cookplay
