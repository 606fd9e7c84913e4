/*
 * Fills a bar by one percent every tenth of a second and then opens a dish. The constructor builds
 * the scene under `gameLayer` and starts a timer, which leads through `progressbar_fill_start` to
 * the repeated `progress_done` and at last to `Open_Level`. A tap on the strip goes to
 * `OnButtonClick` instead, which cancels those timers and opens the chosen dish at once. Both
 * routes store the level in the shared state and count the play before the activity scene opens.
 */
#include "screens/NewLodingScreen.h"

#include <utility>

#include "bridge/AdSponsor.h"
#include "bridge/Promora.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Tweens.h"
#include "panel/IdleWiggle.h"
#include "screens/Assets.h"
#include "screens/IconAdSlot.h"
#include "screens/LevelStrip.h"
#include "state/Layout.h"
#include "state/Levels.h"
#include "state/Sounds.h"

namespace cookplay {
namespace {

constexpr double ratePromptPercent = 50;

// The number is right-aligned in three characters.
std::string percentText(double percent) {
  const std::string digits = std::to_string(static_cast<int>(percent));
  // Pads on the left, so 7 gives two spaces and "7%", while 100 gives "100%" unpadded. The number
  // must have at most three characters: the subtraction is unsigned and would wrap to a huge
  // count.
  return std::string(3 - digits.size(), ' ') + digits + '%';
}

TextStyle percentStyle() {
  constexpr Color orange{255, 127, 0};
  constexpr Color grey{166, 166, 166};
  return {.font = std::string(gameFont),
          .size = 30,
          .bold = true,
          .italic = true,
          .outlineWidth = 2,
          .outlineColor = orange,
          .shadowColor = grey,
          .shadowOffset = {2, -2}};
}

}  // namespace

NewLodingScreen::NewLodingScreen() {
  Promora::showInterstitialAds();
  Promora::hideBannerAds();
  Promora::removePromoraRewardListener();
  engine().platform().analytics.SetCurrentScreen("LoadingScreen", "LoadingScreen");
  resetActivityProgress();

  // Has to exist before the helpers below run, as they hang their sprites and labels on it.
  gameLayer = add<Layer>({.scale = layoutScale()});
  addScenery();
  addButtons();
  auto* const iconAdSlot = add<IconAdSlot>({.at = design(86000, 79100), .z = 300});
  iconAdSlot->showAdAt(design(170, 230));
  addProgress();
  LevelStrip::addTo(*gameLayer, {.offset = 180, .viewWidth = 890, .buttonScale = 0.8}, [this](int level) {
    OnButtonClick(level);
  });

  UIBtnRandomScale(*this, {{moreGamesButton}, {videoButton}, {iconAdSlot}});
  // The bar's frame waits 0.5 s and slides for 0.2 s in `addProgress`. The sum, 0.7 s, starts the
  // filling just as the bar reaches its place.
  scheduleOnce(0.7s, [this] { progressbar_fill_start(); });
  engine().setInputEnabled(true);
}

void NewLodingScreen::addScenery() {
  gameLayer->add<Sprite>({.at = design(568, 385), .scale = designScale(1, 1)}, art::levelsBackdrop);
  gameLayer->add<Sprite>({.at = design(568, 385), .scale = designScale(1.5, 1.5)}, art::popupVeil);
  gameLayer->add<Sprite>({.at = design(512, 385), .scale = Scale{1, layoutY(1)}}, art::popupFrame);
  gameLayer->add<Sprite>({.at = design(511, 240), .scale = designScale(0.9, 0.9)}, "Loading_bg_picture_New_tovin.png");
}

void NewLodingScreen::addButtons() {
  const Point corner = design(716, 105);
  videoButton = gameLayer->add<ButtonSprite>({.at = corner + Point{60, 100}, .z = 12, .scale = Scale{layoutScale(), 1}},
                                             art::videoButton);
  moreGamesButton = gameLayer->add<ButtonSprite>({.at = corner + Point{180, 100}, .z = 100, .scale = designScale(1, 1)},
                                                 art::moreGamesButton);
}

void NewLodingScreen::addProgress() {
  const auto words = frames("loading_text_ani_%d_New_tovin.png", 1, 4);
  auto* const loadingText =
      gameLayer->add<Sprite>({.at = design(513, 70) + Point{10, 0}, .z = 100, .scale = designScale(0.9, 0.9)},
                             words.front());
  loadingText->run(forever(animate(0.16s, words)));

  auto* const frame = gameLayer->add<Sprite>({.at = design(-500, 172) - Point{0, 60}, .scale = designScale(1, 1)},
                                             "Loading_progress_back_New_tovin.png");
  frame->run(wait(0.5s), moveTo(0.2s, design(511, 172) - Point{0, 60}, Ease::ElasticInOut));
  // A child of the frame, so that it slides in with it and needs no movement of its own.
  progressBar = frame->add<ProgressBar>({.at = frame->size().centre(), .scale = designScale(1, 1)},
                                        "Loading_progress_front_New_tovin.png");
  percentLabel =
      gameLayer->add<Label>({.at = design(495, 204) + Point{10, -40}, .visible = false}, "0", percentStyle());
}

void NewLodingScreen::progressbar_fill_start() {
  percentLabel->setVisible(true);
  filling = schedule(0.1s, [this] { progress_done(); });
}

void NewLodingScreen::progress_done() {
  const double percent = progressBar->percent();
  // The order of the tests matters: the flag is set only once the other two hold, so the prompt
  // can still come on a later tick if `RateUsManage` is switched on meanwhile. In whole steps, a
  // tick that finds 50 does not ask, but one that finds 51 does.
  if (percent > ratePromptPercent && state().RateUsManage && !std::exchange(ratePromptShown, true))
    AdSponsor::RateGame();
  // The tick that fills the bar returns here too, and the next one finds it full and goes on. The
  // player thus sees the finished bar before anything else happens.
  if (percent < ProgressBar::full) {
    progressBar->setPercent(percent + 1);
    percentLabel->setText(percentText(percent + 1));
    return;
  }
  // Without this, each further tick would schedule another opening during the half second of
  // waiting.
  stop(filling);
  Promora::hideRectangleBanner();
  Promora::showBannerAdsTop();
  Promora::hideIconAd();
  scheduleOnce(0.5s, Open_Level);
}

void NewLodingScreen::Open_Level() {
  // A level past the last starts the round again at the first. This comes before the count, so
  // that the play is credited to the dish that really opens.
  if (state().WhichLevel > MaxLevel) state().WhichLevel = 1;
  recordLevelPlay(state().WhichLevel);
  openActivityScene();
}

void NewLodingScreen::OnButtonClick(int level) {
  unscheduleAll();  // The bar might otherwise open the dish a second time in this very frame.
  clips().stopAll();
  state().WhichLevel = level;
  recordLevelPlay(level);
  Promora::hideIconAd();
  Promora::hideRectangleBanner();
  Promora::showInterstitialAds();
  Promora::showBannerAdsTop();
  openActivityScene();
}

TouchClaim NewLodingScreen::touchBegan(Point world) {
  // The buttons are children of the scaled `gameLayer`, so their boxes can be compared only with a
  // point in its space.
  const Point touch = gameLayer->fromWorld(world);
  if (videoButton->box().contains(touch)) {
    playClip(sfx::popupTap);
    AdSponsor::showVideoSponsorAds();
  } else if (moreGamesButton->box().contains(touch)) {
    Promora::showMoreApps();
    playClip(sfx::popupTap);
    moreGamesButton->run(swell(0.1s, 1, 0.9));
  }
  return TouchClaim::Swallow;
}

}  // namespace cookplay
