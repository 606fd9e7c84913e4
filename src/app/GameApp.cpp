/*
 * Brings the game up and carries its settings between the stored values, the shared state and the
 * audio. `launch` opens the window, prepares the settings, links the volumes and then shows the
 * launch screen. Leaving for the background stops the frames and silences the sound, and coming
 * back reverses both. The switches for music and effects write to the store first and then reload
 * the shared state from it.
 */
#include "app/GameApp.h"

#include "bridge/JavaClasses.h"
#include "bridge/NativeBridge.h"
#include "engine/Engine.h"
#include "state/Layout.h"
#include "state/StoredKeys.h"

namespace cookplay {
namespace {

constexpr Seconds frameInterval{1.0 / 60};
constexpr float defaultMusicVolume = 0.1F;
constexpr float defaultEffectsVolume = 0.7F;

void openWindow() {
  View& view = engine().platform().view;
  if (!view.isOpen()) view.open("CookPlay");
  const Size pixels = view.pixelSize();
  state().Device_Resosultion_Height = pixels.height;
  state().Win_SizeX = pixels.width;
  state().Win_SizeY = pixels.height;
}

// `state().CurrentDate` must be set before this, because it is stored as the previous date too.
void storeFirstLaunchSettings() {
  NativeBridge::SetUserDefaultBool(keys::isGamePlayFirstTime, true);
  NativeBridge::SetUserDefaultBool(keys::isGamePlayFirstTimeStart, true);
  NativeBridge::SetUserDefaultBool(keys::isGameLaunchFirstTime1, true);
  NativeBridge::SetUserDefaultBool(keys::isSpinEnable, true);
  NativeBridge::SetUserDefaultBool(keys::IsRivewDone, false);
  NativeBridge::SetUserDefaultInt(keys::PrvDate, state().CurrentDate);
  NativeBridge::SetUserDefaultFloat(keys::SFXSound, defaultEffectsVolume);
  NativeBridge::SetUserDefaultFloat(keys::MusicSound, defaultMusicVolume);
  NativeBridge::SetUserDefaultBool(keys::isMusicOn, true);
  NativeBridge::SetUserDefaultBool(keys::isSoundOn, true);
  NativeBridge::SetUserDefaultBool(keys::isAdmobEnable, true);
}

void setUpSettings() {
  state().CurrentDate = NativeBridge::getDate();
  NativeBridge::SetUserDefaultFloat(keys::AdScale, 1);
  NativeBridge::SetUserDefaultBool(keys::IsVideoComplated, false);
  // The defaults include this flag, so later launches skip them and keep the player's choices.
  // `PrvDate` is read back further down, and on a first launch it therefore equals the current
  // date.
  if (!NativeBridge::GetUserDefaultBool(keys::isGameLaunchFirstTime1)) storeFirstLaunchSettings();
  NativeBridge::SetUserDefaultInt(keys::GameStartNewDay, 0);

  state().PrvDate = NativeBridge::GetUserDefaultInt(keys::PrvDate);
  loadSoundSettings();
}

}  // namespace

GameApp::GameApp() { state() = {.routes = &gameRoutes}; }

// The routes are a member of this object, so the shared state must not keep a pointer to them.
GameApp::~GameApp() { state().routes = nullptr; }

SurfaceAttributes GameApp::surfaceAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
}

// `openWindow` has to come first, since the design size is chosen from the window size that it
// stores; a square window counts as portrait. The host's launch route is fetched before the first
// scene is made.
bool GameApp::launch() {
  openWindow();
  engine().setFrameInterval(frameInterval);
  setUpSettings();
  volumeLink.emplace(engine().audio());
  engine().setDesignSize(state().Win_SizeX > state().Win_SizeY ? landscapeDesign : portraitDesign);
  isOpenFromList();
  engine().platform().analytics.initialise();
  engine().scenes().replace(routes().screen(Screen::Launch));
  return true;
}

void GameApp::enterBackground() {
  engine().stopFrames();
  silenceVolumes();
}

void GameApp::enterForeground() {
  engine().startFrames();
  restoreVolumes();
}

// Switching on restores the default volume of 0.1, not an earlier one, since switching off has
// stored 0.
void GameApp::setMusicStatus(bool on) {
  NativeBridge::SetUserDefaultBool(keys::isMusicOn, on);
  NativeBridge::SetUserDefaultFloat(keys::MusicSound, on ? defaultMusicVolume : 0);
  loadSoundSettings();
  setMusicVolume(state().MusicSound);
}

void GameApp::setSoundStatus(bool on) {
  NativeBridge::SetUserDefaultBool(keys::isSoundOn, on);
  NativeBridge::SetUserDefaultFloat(keys::SFXSound, on ? defaultEffectsVolume : 0);
  loadSoundSettings();
  setEffectsVolume(state().SFXSound);
}

int GameApp::isOpenFromList() {
  state().UnistallSelect = hostActivity.askInt("isOpenFromList").value_or(state().UnistallSelect);
  return state().UnistallSelect;
}

}  // namespace cookplay
