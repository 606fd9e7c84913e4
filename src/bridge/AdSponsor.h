// What the screens ask of the host activity. Main thread only; a method that the host lacks is simply not called.
#pragma once

#include <string>
#include <string_view>

namespace cookplay {

class AdSponsor {
 public:
  AdSponsor() = delete;

  static void shareGame();
  static void RateGame();
  static void AppOpenMethod();
  static void showSponsorAds();
  static void showVideoSponsorAds();
  static void setFirebaseEvent(std::string_view name);

  // A level's slot in the main grid as the host words it, normally a decimal number. Empty without an answer.
  static std::string Show_Level_No(int index);
};

}  // namespace cookplay
