// The fried rice's steps, each in the file of its name, and what several of them have in common.
#pragma once

#include <memory>

#include "activities/frame/DragTool.h"

namespace cookplay::rice {

inline constexpr std::string_view rawTofuPictures = "rv_p2_dish_piece_%d.png";

inline constexpr Seconds slideTime = 0.8s;
inline constexpr HandOver counterPace{.gate = 1.7s, .slide = slideTime, .hintDelay = 0.81s};
inline constexpr HandOver wokPace{.gate = 1s, .slide = slideTime, .hintDelay = 0.81s};

std::unique_ptr<Step> makeWashingStep(ActivityView& view);
std::unique_ptr<Step> makeCookerStep(ActivityView& view);
std::unique_ptr<Step> makeCuttingStep(ActivityView& view);
std::unique_ptr<Step> makeFryingStep(ActivityView& view);
std::unique_ptr<Step> makeEggStep(ActivityView& view);
std::unique_ptr<Step> makeFriedRiceStep(ActivityView& view);
std::unique_ptr<Step> makeEatingStep(ActivityView& view);

}  // namespace cookplay::rice
