/*
 * Shows a still scene for three seconds and then opens the activity. Two timers run side by side
 * from the constructor: one keeps checking whether to ask for a rating, the other ends the screen
 * through `ReplaceScene`. Touches on the two promotion buttons neither stop nor prolong the wait.
 */
#include "screens/legacy/LoadingScreen.h"

#include <utility>

#include "bridge/AdSponsor.h"
#include "bridge/NativeBridge.h"
#include "bridge/Promora.h"
#include "engine/Emitter.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "screens/legacy/Promotions.h"
#include "state/Layout.h"
#include "state/Levels.h"

namespace cookplay {
namespace {

constexpr Seconds loadingTime = 3s;
constexpr double moreGamesScale = 1;

Action breathe() { return forever(swell(0.7s, layoutScale(), 1.02)); }

}  // namespace

LoadingScreen::LoadingScreen() {
  Promora::hideIconAd();
  Promora::hideBannerAds();
  Promora::showInterstitialAds();
  // `LevelScreen` refuses touches while this is set. It is cleared just before the next scene
  // opens.
  state().isLoading = true;

  addScenery();
  moreGamesButton = addMoreGamesButton(*this, {.at = design(47, 710), .scale = moreGamesScale});
  addIconAd(*this);
  videoButton = addVideoButton(*this);

  // Begins after 1.5 s and repeats every 0.2 s, so a permission that arrives late is still
  // noticed.
  run(wait(1.5s), forever([this] { rateusMethod(); }, wait(0.2s)));
  scheduleOnce(loadingTime, [] {
    state().isLoading = false;
    ReplaceScene();
  });
  engine().setInputEnabled(true);
}

void LoadingScreen::addScenery() {
  const Point centre = design(512, 384);
  add<Sprite>({.at = centre, .scale = layoutScale()}, "LoadingBG.png");
  add<Emitter>({.at = centre, .scale = layoutScale()}, "FullScreenPar_3.plist");
  add<Sprite>({.at = centre + Point{10, 50}, .scale = layoutScale()}, "LoadingPicture.png")->run(breathe());
  add<Sprite>({.at = design(512, 85), .scale = layoutScale(), .visible = false}, "LoadingAdsText.png")->run(breathe());
}

void LoadingScreen::rateusMethod() {
  // The flag is set only when the prompt is allowed, so the repeated calls ask at most once per
  // screen.
  if (state().RateUsManage && !std::exchange(ratePromptShown, true)) AdSponsor::RateGame();
}

void LoadingScreen::ReplaceScene() {
  Promora::showBannerAdsTop();
  Promora::hideIconAd();
  // Wraps past the last level to the first; with seven levels, 8 becomes 1. No play is counted on
  // this route.
  if (state().WhichLevel > MaxLevel) state().WhichLevel = 1;
  openActivityScene();
}

TouchClaim LoadingScreen::touchBegan(Point world) {
  const Point touch = fromWorld(world);
  if (moreGamesButton->box().contains(touch)) {
    pressMoreGamesButton(*moreGamesButton, moreGamesScale);
  } else if (videoButton->box().contains(touch)) {
    pressVideoButton();
  }
  return TouchClaim::Claim;
}

void LoadingScreen::ScaleReset() {
  Scene& scene = *engine().scenes().running();
  // Resets the vertical scale alone and keeps the horizontal one.
  scene.setScale({scene.scale().x, 1});
}

bool LoadingScreen::isInternetConnected() { return NativeBridge::isInternetConnected(); }

}  // namespace cookplay
