// The names of the files that several screens use.
#pragma once

#include <string_view>

namespace cookplay {

inline constexpr std::string_view gameFont = "ARCO for OSX.otf";

namespace art {

inline constexpr std::string_view levelsBackdrop = "LVL_Sc_bg_tovin.png";
inline constexpr std::string_view popupVeil = "Exit_tranceperite_bg_New_tovin.png";
inline constexpr std::string_view popupFrame = "Exit_popup_New_tovin.png";
inline constexpr std::string_view videoButton = "New_Youtube_Btn.png";
inline constexpr std::string_view moreGamesButton = "PLA_Sc_more-games-btn_New_tovin.png";

}  // namespace art

namespace sfx {

inline constexpr std::string_view popupTap = "button_tap.mp3";
inline constexpr std::string_view gridTap = "bubble pop.mp3";

}  // namespace sfx
}  // namespace cookplay
