// A platform without a window, a sound card or Java. It reads the real assets, and keeps a record of what the game asks
// for. A test sets up its public fields before it starts an engine on it, and reads them afterwards.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "support/AssetPath.h"

namespace cookplay {

class HeadlessPlatform final : Log, View, Audio, ClipPlayer, Storage, JavaCalls, Analytics, System {
 public:
  explicit HeadlessPlatform(const std::string& assetsPath = builtAssetsPath());

  Platform services() { return {*this, assets, *this, *this, *this, *this, *this, *this, *this}; }

  // --- What the game finds.

  Size window{1024, 768};                    // In pixels.
  std::int64_t clockMillis = 1781524800000;  // Noon UTC on 15 June 2026.
  StoredValues saved;                        // The store's file.

  // Java's answers by method name, at first those of the desktop host. A method that is not listed gives none.
  std::map<std::string, std::function<StoredValue(const JavaCall&)>> javaAnswers;
  void answer(const std::string& method, const StoredValue& value);

  // A phone's window of 1280 x 720 with a banner of 90, which squeezes every dish.
  void squeezeUnderBanner();

  // --- What the game did.

  // In order: "effect tap_menu.mp3", "loop Frying_Food.mp3", "music bgsound.mp3", "clip button_tap.mp3",
  // "stop mixer.mp3", "stop effects", "java bannerAdTop", "java showIconAd 0 768 0 0", "screen SoupView", ...
  std::vector<std::string> events;
  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::string windowTitle;  // Empty until the window is opened.
  int saves = 0;
  std::atomic<double> musicVolume = 1;
  std::atomic<double> effectsVolume = 1;
  double lastClipVolume = 0;

  int count(std::string_view event) const;
  // Looped effects that have been neither stopped nor paused.
  std::vector<std::string> audibleLoops() const;

 private:
  struct Effect {
    std::string name;
    Playing playing;
    bool paused = false;
  };

  void info(std::string_view line) override { infos.emplace_back(line); }
  void warning(std::string_view line) override { warnings.emplace_back(line); }

  bool isOpen() const override { return !windowTitle.empty(); }
  void open(std::string_view title) override { windowTitle = title; }
  Size pixelSize() const override { return window; }
  bool savePicture(const DrawList& list, const std::string& path) override;

  void playMusic(std::string_view name) override;
  void resumeMusic() override { record("resume", "music"); }
  bool isMusicPlaying() const override { return musicPlaying; }
  void setMusicVolume(double volume) override;
  EffectId playEffect(std::string_view name, Playing playing) override;
  void stopEffect(EffectId effect) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(double volume) override;

  void play(std::string_view name, double volume) override;
  void stopAll() override { record("stop", "clips"); }
  void pauseAll() override { record("pause", "clips"); }
  void resumeAll() override { record("resume", "clips"); }

  StoredValues load() override { return saved; }
  void save(const StoredValues& values) override;

  void call(const JavaCall& call) override;
  std::optional<int> askInt(const JavaCall& call) override { return ask<int>(call); }
  std::optional<bool> askBool(const JavaCall& call) override { return ask<bool>(call); }
  std::optional<std::string> askText(const JavaCall& call) override { return ask<std::string>(call); }

  void initialise() override { record("analytics", "initialised"); }
  void SetCurrentScreen(std::string_view screenName, std::string_view) override { record("screen", screenName); }

  std::int64_t currentTimeMillis() const override { return clockMillis; }
  std::string writablePath() const override { return "data"; }
  void openUrl(std::string_view url) override { record("url", url); }

  void record(std::string_view kind, std::string_view what);

  template <class T>
  std::optional<T> ask(const JavaCall& question) {
    call(question);
    const auto method = javaAnswers.find(question.method);
    if (method == javaAnswers.end()) return std::nullopt;
    return std::get<T>(method->second(question));
  }

  AssetFolder assets;
  std::map<EffectId, Effect> effects;  // Played and not stopped. One that plays once never runs out here.
  unsigned effectsPlayed = 0;
  bool musicPlaying = false;
};

}  // namespace cookplay
