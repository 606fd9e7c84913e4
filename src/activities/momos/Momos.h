// The six momos as they pass from step to step: their looks, and how they lie on the serving plate. They count from 0.
#pragma once

#include <array>
#include <string_view>

#include "engine/Sprite.h"

namespace cookplay::momos {

inline constexpr int momosOnPlate = 6;

inline constexpr std::string_view wrapperPicture = "Momo_Roll.png";
inline constexpr std::string_view platePicture = "momos_Plate.png";
inline constexpr std::string_view paleMomo = "momos_complete1.png";  // Raw or steamed.
inline constexpr std::string_view friedMomo = "momos_complete2.png";
inline constexpr std::string_view burntMomo = "momos_complete3.png";

using SixMomos = std::array<Sprite*, momosOnPlate>;

// Whether the child chose water and not oil.
bool isSteamed();
std::string_view cookedMomo();

// Where the serving plate stands when it is filled, in the space of its parent.
Point servingPlatePlace();

// A ring of momos for that plate. The placement's position shifts the whole ring, and its z is not used.
SixMomos addPlateMomos(Node& parent, std::string_view picture, const Placement& placement);

}  // namespace cookplay::momos
