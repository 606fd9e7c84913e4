// Short words for playing sounds, and the names of the effects that several screens or dishes play.
#pragma once

#include <string_view>

#include "engine/Action.h"
#include "engine/Audio.h"

namespace cookplay {

EffectId play(std::string_view effect);
EffectId playLooped(std::string_view effect);
void stopEffect(EffectId effect);
void stopAllEffects();

// The second audio interface, and one clip on it at full volume, or at none in a muted game.
ClipPlayer& clips();
void playClip(std::string_view clip);

// `play` as a beat of a timeline.
Action sound(std::string_view effect);

inline constexpr std::string_view backgroundMusic = "bgsound.mp3";

namespace sfx {

inline constexpr std::string_view pick = "tap_menu.mp3";
inline constexpr std::string_view slide = "Tool Entry & Exit 1.mp3";
inline constexpr std::string_view put = "put sound.mp3";
inline constexpr std::string_view sparkle = "particle 1.mp3";
inline constexpr std::string_view buttonClick = "Button_Click.mp3";
inline constexpr std::string_view linkClick = "click_btn.mp3";
inline constexpr std::string_view frying = "Frying_Food.mp3";
inline constexpr std::string_view eating = "eating.mp3";

}  // namespace sfx
}  // namespace cookplay
