/*
 * Runs the launch as a chain: the title's last animation step starts two timers, one that advances
 * the bar and one that looks for a loaded ad. Once an ad is there, the bar's timer is replaced by
 * a faster one. The full bar stops the timers, notes the run for the rating prompt and follows the
 * host's route to the next scene.
 */
#include "screens/LodingScreen_landscape_SunnyBrook.h"

#include <algorithm>

#include "bridge/AdSponsor.h"
#include "bridge/Promora.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Tweens.h"
#include "screens/Assets.h"
#include "state/Layout.h"
#include "state/Routes.h"
#include "state/Sounds.h"
#include "state/StoredKeys.h"
#include "state/Volumes.h"

namespace cookplay {
namespace {

// Ten percent take 6 seconds at this pace and half a second at the fast one.
constexpr Seconds slowPercent = 0.6s;
constexpr Seconds fastPercent = 0.05s;
constexpr Seconds adCheckInterval = 1s;

// The values of `UnistallSelect` that lead somewhere. Those below `Ordinary` count as that.
enum class LaunchRoute { Ordinary = 0, Levels = 2, MoreGames = 3, OverlayAd = 4 };

void openMainMenu() { engine().scenes().replace(routes().screen(Screen::MainMenu)); }

// A player is asked for a rating only from the second run on.
void decideOnRatingPrompt() {
  if (engine().store().get<bool>(keys::FirstTimeRateUs)) {
    state().RateUsManage = true;
  } else {
    engine().store().set(keys::FirstTimeRateUs, true);
  }
}

}  // namespace

LodingScreen_landscape_SunnyBrook::LodingScreen_landscape_SunnyBrook() {
  // Music that is already playing is left alone, volume included.
  if (Audio& audio = engine().audio(); !audio.isMusicPlaying()) {
    audio.playMusic(backgroundMusic);
    setMusicVolume(0.1);
  }
  launchBackground = add<Sprite>({.at = design(512, 384), .scale = layoutScale()}, "Zef_bg_sunnybrook.png");
  addTitle();
  addProgress();
  launchPlayButton = add<ButtonSprite>({.at = design(498, 340) + Point{800, 0}, .scale = layoutScale()},
                                       "Zef_play_button_sunnybrook.png");
  launchMoreButton = add<ButtonSprite>({.at = design(944, 75) + Point{500, 0}, .scale = layoutScale()},
                                       "Zef_more_games_sunnybrook.png");
  engine().setInputEnabled(true);
}

void LodingScreen_landscape_SunnyBrook::addTitle() {
  auto* const launchTitle = add<Sprite>({.at = design(495, 599), .scale = layoutScale()}, "Zef_title_sunnybrook.png");
  // The bar starts after 1 + 3 x 0.5 = 2.5 seconds. In between the title narrows to nothing and
  // widens again.
  launchTitle->run(wait(1s),
                   scaleTo(0.5s, designScale(1, 1)),
                   scaleTo(0.5s, designScale(0, 1)),
                   scaleTo(0.5s, designScale(1, 1)),
                   [this] { progressbar_fill_start(); });
}

void LodingScreen_landscape_SunnyBrook::addProgress() {
  const Point bar = design(491, 178) - Point{0, 10};
  // A window 982 wide gives -1024, which is more than its whole width to the left.
  const Point leftOfScreen{engine().windowSize().width / 491 * -512, bar.y};
  auto* const progressBack =
      add<Sprite>({.at = leftOfScreen, .scale = layoutScale()}, "Zef_progress_bar_back_part_sunnybrook.png");
  progressBack->run(moveTo(0.5s, bar, Ease::BackInOut));
  // The fill waits at its final place; only the back slides in.
  progressFill = add<ProgressBar>({.at = bar}, "Zef_progress_bar_up_part_sunnybrook.png");

  constexpr Color blue{32, 96, 200};
  const TextStyle style{.font = std::string(gameFont), .size = 45, .outlineWidth = 3, .outlineColor = blue};
  // Scale 0 hides both labels until progress_done first runs.
  percentLabel = add<Label>({.at = design(495, 217) + Point{0, 10}, .scale = 0}, "0", style);
  percentSign = add<Label>({.at = design(495, 217) + Point{65, 10}, .scale = 0}, "%", style);

  loadingAnim =
      add<Sprite>({.at = design(518, 98) - Point{0, 10}, .scale = designScale(1, 1)}, "Zef_loading_01_sunnybrook.png");
  loadingAnim->run(forever(animate(0.2s, frames("Zef_loading_0%d_sunnybrook.png", 2, 4))));
}

void LodingScreen_landscape_SunnyBrook::progressbar_fill_start() {
  schedule(slowPercent, [this] { progress_done(); });
  schedule(adCheckInterval, [this] { AdLoad(); });
}

void LodingScreen_landscape_SunnyBrook::AdLoad() {
  if (!Promora::isInterstitalADLoaded()) return;
  // This also ends the ad check itself. The count carries on from where it stood: from 40 to 90
  // percent now takes 2.5 seconds, not 30.
  unscheduleAll();
  schedule(fastPercent, [this] { progress_done(); });
}

void LodingScreen_landscape_SunnyBrook::progress_done() {
  percentLabel->setScale(layoutScale());
  percentSign->setScale(layoutScale());
  percentLabel->setText(std::to_string(++progressCount));
  progressFill->setPercent(progressCount);
  if (progressCount >= ProgressBar::full) finishLoading();
}

void LodingScreen_landscape_SunnyBrook::finishLoading() {
  // Without this the next tick would push the count past full and finish a second time.
  unscheduleAll();
  percentLabel->setVisible(false);
  percentSign->setVisible(false);
  loadingAnim->setVisible(false);
  // A run that is ended before the bar is full does not count towards the rating prompt.
  decideOnRatingPrompt();
  followLaunchRoute();
}

// On any other route the host has the next move, and the screen stays.
void LodingScreen_landscape_SunnyBrook::followLaunchRoute() {
  // A value of -1 becomes 0 and opens the main menu, whereas 1 or 5 matches no case and does
  // nothing.
  switch (std::max(LaunchRoute{state().UnistallSelect}, LaunchRoute::Ordinary)) {
    case LaunchRoute::Ordinary:
      AdSponsor::AppOpenMethod();
      openMainMenu();
      break;
    case LaunchRoute::Levels:
      engine().scenes().replace(routes().screen(Screen::UnlockGrid));
      break;
    case LaunchRoute::MoreGames:
      Promora::showMoreApps();
      // The menu follows a tenth of a second after the offer was asked for.
      launchBackground->run(wait(0.1s), openMainMenu);
      break;
    case LaunchRoute::OverlayAd:
      Promora::ShowOverlayAD();
      openMainMenu();
      break;
  }
}

TouchClaim LodingScreen_landscape_SunnyBrook::touchBegan(Point world) {
  constexpr std::string_view buttonSound = "button_sound.mp3";
  const Point touch = fromWorld(world);
  // The boxes are in this layer's units, hence the converted touch.
  if (launchPlayButton->box().contains(touch)) {
    Promora::ShowOverlayAD();
    play(buttonSound);
    openMainMenu();
  }
  if (launchMoreButton->box().contains(touch)) {
    play(buttonSound);
    Promora::showMoreApps();
  }
  return TouchClaim::Claim;
}

void LodingScreen_landscape_SunnyBrook::keyReleased(Key /*key*/) { engine().quit(); }

}  // namespace cookplay
