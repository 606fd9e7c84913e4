/*
 * Notes the game's requests as lines of text in events, in the order in which they come, while
 * volumes and saved values go into plain fields. An effect stays in the map under the id from
 * playEffect until it is stopped, and audibleLoops reads its answer from there.
 */
#include "support/HeadlessPlatform.h"

#include <algorithm>

namespace cookplay {

HeadlessPlatform::HeadlessPlatform(const std::string& assetsPath) : assets(assetsPath, *this) {
  answer("isOpenFromList", 0);
  answer("isLoadinterstitialAd", "YES");
  answer("isIconLoaded", "NO");
  answer("bannerHeight", "0");
  // Answers with the first argument plus one, as text: 2 gives "3". It throws if that argument is
  // missing or not a number.
  javaAnswers["Show_Level_call"] = [](const JavaCall& call) {
    return std::to_string(std::get<int>(call.arguments.at(0)) + 1);
  };
}

void HeadlessPlatform::answer(const std::string& method, const StoredValue& value) {
  // The stored type must match the question: ask reads it with std::get, which throws if, say,
  // askText meets a number.
  javaAnswers[method] = [value](const JavaCall&) { return value; };
}

void HeadlessPlatform::squeezeUnderBanner() {
  window = {1280, 720};
  answer("bannerHeight", "90");
}

int HeadlessPlatform::count(std::string_view event) const {
  return static_cast<int>(std::ranges::count(events, event));
}

std::vector<std::string> HeadlessPlatform::audibleLoops() const {
  std::vector<std::string> names;
  for (const auto& [id, effect] : effects) {
    if (effect.playing == Playing::Looped && !effect.paused) names.push_back(effect.name);
  }
  return names;
}

void HeadlessPlatform::record(std::string_view kind, std::string_view what) {
  events.push_back(std::string(kind) + " " + std::string(what));
}

bool HeadlessPlatform::savePicture(const DrawList&, const std::string& path) {
  record("picture", path);
  return true;
}

void HeadlessPlatform::playMusic(std::string_view name) {
  // The result is dropped; the lookup is what lets a missing asset be warned of.
  assets.find(name);
  musicPlaying = true;
  record("music", name);
}

void HeadlessPlatform::setMusicVolume(double volume) { musicVolume = std::clamp(volume, 0.0, 1.0); }

void HeadlessPlatform::setEffectsVolume(double volume) { effectsVolume = std::clamp(volume, 0.0, 1.0); }

EffectId HeadlessPlatform::playEffect(std::string_view name, Playing playing) {
  assets.find(name);
  record(playing == Playing::Looped ? "loop" : "effect", name);
  // Ids start at 1, and a stopped effect's id is not handed out again.
  const EffectId id{++effectsPlayed};
  effects.emplace(id, Effect{std::string(name), playing});
  return id;
}

void HeadlessPlatform::stopEffect(EffectId effect) {
  // An id that is unknown or already stopped gives an empty node and leaves no event.
  if (const auto stopped = effects.extract(effect)) record("stop", stopped.mapped().name);
}

void HeadlessPlatform::stopAllEffects() {
  effects.clear();
  record("stop", "effects");
}

void HeadlessPlatform::pauseAllEffects() {
  // Reaches only the effects started so far; one played later begins unpaused.
  for (auto& [id, effect] : effects) effect.paused = true;
  record("pause", "effects");
}

void HeadlessPlatform::resumeAllEffects() {
  for (auto& [id, effect] : effects) effect.paused = false;
  record("resume", "effects");
}

void HeadlessPlatform::play(std::string_view name, double volume) {
  lastClipVolume = volume;
  assets.find(name);
  record("clip", name);
}

void HeadlessPlatform::save(const StoredValues& values) {
  saved = values;
  ++saves;
}

void HeadlessPlatform::call(const JavaCall& call) {
  std::string line = call.method;
  for (const JavaArgument& argument : call.arguments) {
    // An argument is a number or text: showIconAd with 22, 623, 100 and 100 becomes "java
    // showIconAd 22 623 100 100".
    const int* number = std::get_if<int>(&argument);
    line += " " + (number ? std::to_string(*number) : std::get<std::string>(argument));
  }
  record("java", line);
}

}  // namespace cookplay
