/*
 * Gives the game one static front for stored settings, sound, the scene's scale and requests to
 * the host activity. Settings go straight to the engine's store, and each write is flushed at
 * once. Most other calls are passed on to the host or the volume functions; only the scale
 * combines the two sides, as it is stored first and then applied to the running scene.
 */
#include "bridge/NativeBridge.h"

#include "bridge/JavaClasses.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "state/StoredKeys.h"
#include "state/Volumes.h"

namespace cookplay {
namespace {

// A value is on its way to storage before the setter returns. The price is a flush for each value,
// so the first launch, with its eleven defaults, flushes eleven times.
void storeAndFlush(std::string_view key, StoredValue value) {
  engine().store().set(key, std::move(value));
  engine().store().flush();
}

}  // namespace

NativeBridge& NativeBridge::getInstance() {
  // Made on the first call, and kept until the program ends.
  static NativeBridge instance;
  return instance;
}

void NativeBridge::SetUserDefaultInt(std::string_view key, int value) { storeAndFlush(key, value); }

void NativeBridge::SetUserDefaultBool(std::string_view key, bool value) { storeAndFlush(key, value); }

void NativeBridge::SetUserDefaultFloat(std::string_view key, float value) { storeAndFlush(key, value); }

void NativeBridge::SetUserDefaultString(std::string_view key, std::string_view value) {
  storeAndFlush(key, std::string(value));
}

int NativeBridge::GetUserDefaultInt(std::string_view key) { return engine().store().get<int>(key); }

bool NativeBridge::GetUserDefaultBool(std::string_view key) { return engine().store().get<bool>(key); }

float NativeBridge::GetUserDefaultFloat(std::string_view key) { return engine().store().get<float>(key); }

std::string NativeBridge::GetUserDefaultString(std::string_view key) { return engine().store().get<std::string>(key); }

void NativeBridge::SoundOn() { restoreVolumes(); }

void NativeBridge::SoundOff() { silenceVolumes(); }

void NativeBridge::GameAdsScaleSet(float scale, int caller) {
  Log& log = engine().platform().log;
  const float current = GetUserDefaultFloat(keys::AdScale);
  log.info("Cur View Scale " + std::to_string(current));
  // An unchanged scale is neither stored nor animated again.
  if (current == scale) return;
  // Must come before `resetGameAdsScale`, which reads the scale from the store and not from an
  // argument.
  SetUserDefaultFloat(keys::AdScale, scale);
  log.info("set View Scale " + std::to_string(scale) + " = " + std::to_string(caller));
  resetGameAdsScale();
}

void NativeBridge::resetGameAdsScale() {
  // Without a running scene nothing is animated, but the stored scale remains for a later call.
  // Only the height changes: a scale of 0.9 leads to {1, 0.9} within a second.
  if (Scene* const scene = engine().scenes().running()) {
    scene->run(scaleTo(1s, {1, GetUserDefaultFloat(keys::AdScale)}));
  }
}

bool NativeBridge::isInternetConnected() { return hostActivity.askBool("NetworkisConnected"); }

void NativeBridge::ExitGame() { hostActivity.call("AlertDialougeBox", {0}); }

void NativeBridge::QuitGame() { hostActivity.call("QuitGame", {0}); }

void NativeBridge::GetCurrency() { hostActivity.call("displayCurrencyInfoForLocale", {0}); }

void NativeBridge::MoreGame() { engine().platform().system.openUrl("MYACCOUNTURL"); }

void NativeBridge::ShareMenuOpen(std::string_view text) { hostActivity.call("callShare", {std::string(text)}); }

void NativeBridge::openShareGameLink(std::string_view link) { hostActivity.call("ShareGameLink", {std::string(link)}); }

// The flag belongs to the single instance, so this static method has to fetch it.
void NativeBridge::shareComplate() { getInstance().isShareCoplate = false; }

// The host always takes the picture from the same file.
void NativeBridge::SaveToImage(std::string_view /*path*/) {
  hostActivity.call("SaveImageToGallery", {"/TrendyLass_PS.png"});
}

}  // namespace cookplay
