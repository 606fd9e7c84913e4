// The look of the sound button, which the panel and the main menu both carry.
#pragma once

#include <string_view>

#include "state/SharedState.h"

namespace cookplay {

inline std::string_view soundButtonPicture() { return state().isBG_Sound ? "SettingItem3.png" : "SettingItem4.png"; }

}  // namespace cookplay
