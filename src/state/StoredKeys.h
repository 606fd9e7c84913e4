// The keys of the store. They are spelled as the host knows them: it shares the store, and is the only reader of many.
#pragma once

#include <string_view>

namespace cookplay::keys {

// Written at the first launch.
inline constexpr std::string_view isGameLaunchFirstTime1 = "isGameLaunchFirstTime1";  // True once that has happened.
inline constexpr std::string_view isGamePlayFirstTime = "isGamePlayFirstTime";
inline constexpr std::string_view isGamePlayFirstTimeStart = "isGamePlayFirstTimeStart";
inline constexpr std::string_view isSpinEnable = "isSpinEnable";
inline constexpr std::string_view IsRivewDone = "IsRivewDone";
inline constexpr std::string_view PrvDate = "PrvDate";
inline constexpr std::string_view SFXSound = "SFXSound";
inline constexpr std::string_view MusicSound = "MusicSound";
inline constexpr std::string_view isMusicOn = "isMusicOn";
inline constexpr std::string_view isSoundOn = "isSoundOn";
inline constexpr std::string_view isAdmobEnable = "isAdmobEnable";

// Written at every launch.
inline constexpr std::string_view AdScale = "AdScale";
inline constexpr std::string_view IsVideoComplated = "IsVideoComplated";
inline constexpr std::string_view GameStartNewDay = "GameStartNewDay";

// Written in play.
inline constexpr std::string_view FirstTimeRateUs = "FirstTimeRateUs";  // The launch screen has once run to its end.
inline constexpr std::string_view LevelPlay = "LevelPlay%d";  // A level's play count; a pattern for `numbered`.

// The spin timer's length and its end, as decimal texts. Both count milliseconds.
inline constexpr std::string_view nextAdmobSeconds = "nextAdmobSeconds";
inline constexpr std::string_view nextAdmobTime = "nextAdmobTime";

}  // namespace cookplay::keys
