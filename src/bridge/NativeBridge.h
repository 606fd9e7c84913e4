// The game's services for stored settings, dates and times, and the host's dialogs. Main thread only, but for the two
// sound switches. The one instance holds the spin timer and the share flag, and lives as long as the process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cookplay {

class NativeBridge {
 public:
  using Millis = std::int64_t;

  struct SpinTimer {
    bool isRunning = false;
    Millis nextAdmobSeconds = 0;  // Its length.
    Millis nextAdmobTime = 0;     // Its end, on the wall clock.
  };

  static NativeBridge& getInstance();

  SpinTimer spinTimer;
  bool isShareCoplate = false;

  // --- Stored settings. Each write is flushed; a missing key reads as 0, false or empty text.

  static void SetUserDefaultInt(std::string_view key, int value);
  static void SetUserDefaultBool(std::string_view key, bool value);
  static void SetUserDefaultFloat(std::string_view key, float value);
  static void SetUserDefaultString(std::string_view key, std::string_view value);
  static int GetUserDefaultInt(std::string_view key);
  static bool GetUserDefaultBool(std::string_view key);
  static float GetUserDefaultFloat(std::string_view key);
  static std::string GetUserDefaultString(std::string_view key);
  static bool GetCompareString(std::string_view first, std::string_view second) { return first == second; }

  // --- The host's sound switches, for any thread at any time.

  static void SoundOn();
  static void SoundOff();

  // --- Room for ads.

  // Stores a new vertical scale for the running scene and eases the scene to it. `caller` only marks the log's line.
  static void GameAdsScaleSet(float scale, int caller);
  static void resetGameAdsScale();

  // --- The host.

  static bool isInternetConnected();
  static void ExitGame();  // Asks the player first.
  static void QuitGame();
  static void GetCurrency();
  static void MoreGame();
  static void ShareMenuOpen(std::string_view text);
  static void openShareGameLink(std::string_view link);
  static void shareComplate();
  static void SaveToImage(std::string_view path);

  // --- Dates, as DDMMYYYY in local time, and the clock.

  static int getDate();
  // Roughly the days from one date to a later one, at 30 to the month and 365 to the year; -1 if it is earlier.
  static int getDateDiffrent(int first, int second);
  static Millis getCurrentTime();    // Since 1970.
  static Millis CurrentTimeHtoMS();  // Since local midnight.

  // --- Durations. Each part of a text has at least two digits: "01:05:09".

  static Millis getHtoMS(double hours);
  static Millis getHoursToMilisecond(double hours) { return getHtoMS(hours); }
  static int GetLost(Millis time);          // What is left of 24 hours, counting whole ones.
  static std::string GetStoH(Millis time);  // Hours, minutes and seconds.
  static std::string getSecondsToHouresReward(Millis time) { return GetStoH(time); }
  static std::string getSecondsToHoures(Millis time);            // Minutes and seconds, within the hour.
  static std::string getSecondsToHoures1(Millis time);           // Hours and minutes.
  static std::string getSecondsToMinutes(std::int64_t seconds);  // Minutes and seconds.
  static std::string EventGetStoH(Millis /*time*/, int /*event*/) { return {}; }  // No event shows a countdown.

  // --- The spin timer, which the host reads from the store.

  static void startSpinTimer(double hours);
  static void stopSpinTimer();

 private:
  NativeBridge() = default;
};

}  // namespace cookplay
