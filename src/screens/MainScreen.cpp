/*
 * Builds the main menu and lets its entrance play before it reacts to input. Touches and the Back
 * key pass a gate, a timed wait that runs as an action on the background; a touch then goes either
 * to the open quit pop-up or to the buttons. Play leads on to the level grid, and Back brings up
 * the pop-up. The icon ad's place goes into the shared state, which also holds the sound setting.
 */
#include "screens/MainScreen.h"

#include <utility>

#include "bridge/AdSponsor.h"
#include "bridge/Promora.h"
#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/Emitter.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "panel/IdleWiggle.h"
#include "panel/SoundButton.h"
#include "screens/IconAdSlot.h"
#include "screens/QuitPopup.h"
#include "state/Layout.h"
#include "state/Routes.h"
#include "state/Sounds.h"
#include "state/Volumes.h"

namespace cookplay {
namespace {

constexpr std::string_view titleVoice = "wokfeastrecipe.mp3";
constexpr std::string_view sideButtonSound = "general_button3.mp3";

constexpr Seconds gateAtStart = 2s;
constexpr Seconds gateAfterSoundSwitch = 0.4s;
constexpr Seconds gateAfterQuitChoice = 0.8s;

// The jump has no displacement, so it lands where it began. A negative height sends it downwards
// first.
Action hop(Seconds duration, double height, int jumps) { return jumpBy(duration, {}, layoutY(height), jumps); }

Action hopSideways(double distance) { return together(moveBy(0.2s, {distance, 0}), hop(0.2s, 15, 1)); }

Action dip() { return swell(0.2s, designScale(1, 1), 0.9); }

}  // namespace

MainScreen::MainScreen() {
  Promora::removePromoraRewardListener();
  Promora::hideBannerAds();
  state().WhichLevel = 1;

  background = add<Sprite>({.at = design(512, 384), .scale = layoutScale()}, "Main_Sc_bg_tovin.png");
  background->run(wait(gateAtStart));
  add<Emitter>({.at = design(512, 384), .scale = layoutScale()}, "FullScreenPar_3.plist");
  addTitle();
  addSoundButton();
  addSideButtons();
  addIconAd();
  addPlayButton();

  scheduleOnce(1s, LoadBgMusic);
  // Silent from the start; LoadBgMusic, a second later, leaves the volumes alone when the sound is
  // off.
  if (!state().isBG_Sound) setMusicVolume(0);
  UIBtnRandomScale(*this, {{moreGamesButton}, {videoButton}, {shareButton}, {iconAdSlot, IdleMotion::Pulse}});
  engine().setInputEnabled(true);
}

void MainScreen::addTitle() {
  const Point place = design(512, 384);
  title = add<Sprite>({.at = place + Point{0, 1024}, .z = 5, .scale = layoutScale()}, "Main_Sc_title_tovin.png");
  // The title lands after 1.3 seconds, inside the 2 second gate. The endless loop is part of this
  // one sequence and so counts as a single action, which pressButtonAt relies on.
  title->run(wait(1s),
             moveTo(0.3s, place, Ease::BackOut),
             sound(titleVoice),
             forever(together(scaleTo(0.5s, 1.1 * layoutScale()), hop(0.5s, 10, 2)),
                     together(scaleTo(0.5s, layoutScale()), hop(0.5s, -10, 2)),
                     wait(3s)));
}

void MainScreen::addSoundButton() {
  soundButton = add<ButtonSprite>({.at = design(950, 700), .z = 5, .scale = 0}, soundButtonPicture());
  soundButton->run(wait(1.2s),
                   scaleTo(0.5s, layoutScale(), Ease::BackOut),
                   forever(together(rotateBy(0.5s, 360), hop(0.5s, 10, 4)),
                           together(rotateBy(0.5s, -360), hop(0.5s, -10, 4)),
                           wait(3s)));
}

void MainScreen::addSideButtons() {
  const auto addButton = [this](Point place, std::string_view picture) {
    return add<ButtonSprite>({.at = place, .z = 12, .scale = layoutScale()}, picture);
  };
  sidePanel = add<Sprite>({.at = design(90, 384), .z = 11, .scale = layoutScale()}, "Main_Sc_panel_tovin.png");
  videoButton = addButton(design(90, 663), "Main_Sc_You-tube_tovin.png");
  shareButton = addButton(design(90, 457) + Point{0, 20}, "Main_Sc_whats-app_tovin.png");
  moreGamesButton = addButton(design(90, 256) + Point{0, 20}, "Main_Sc_more_games_tovin.png");
}

void MainScreen::addIconAd() {
  constexpr Point place{900, 110};
  iconAdSlot = add<IconAdSlot>({.at = design(-2000, -2000), .z = 13});
  if (!iconAdSlot->showAdAt(design(place))) return;
  // Kept in design units, before the layout is applied: 900 and 110 + 10 = 120, the ad's own
  // centre. Without an ad the old values stay.
  state().StoreiconadX = place.x;
  state().StoreiconadY = place.y + IconAdSlot::adLift;
}

void MainScreen::addPlayButton() {
  playButton = add<ButtonSprite>({.at = design(157, 89), .z = 15, .scale = 0}, "Main_Sc_play_btn_tovin.png");
  // The sideways hops add up to nothing, -30 + 30 + 60 - 60, so the button does not drift as the
  // loop repeats.
  playButton->run(wait(1s),
                  together(scaleTo(0.5s, layoutScale(), Ease::BackOut), hop(0.5s, 50, 2)),
                  forever(wait(1.7s), hopSideways(-30), hopSideways(30), hopSideways(60), hopSideways(-60), wait(1s)));
  playStars = add<Emitter>({.at = playButton->position(), .z = 15, .scale = layoutScale()},
                           "effect_shengji_star01.plist",
                           Emitter::Start::Stopped);
}

void MainScreen::LoadBgMusic() {
  // The flag is true once the music has been started here, so a return to the menu does not start
  // it over.
  if (!std::exchange(state().isFirstTime, true)) engine().audio().playMusic(backgroundMusic);
  if (state().isBG_Sound) setVolumes(menuVolumes);
}

// The background runs no other action, so a running one means that a wait is still under way.
bool MainScreen::isGateClosed() const { return background->isRunning(); }

bool MainScreen::isQuitPopupOpen() const { return quitPopup && quitPopup->isOpen(); }

TouchClaim MainScreen::touchBegan(Point world) {
  if (isGateClosed()) return TouchClaim::Claim;
  if (!isQuitPopupOpen()) {
    pressButtonAt(fromWorld(world));
  } else if (quitPopup->press(world)) {
    // Closes the gate, so that a quick second tap cannot reach a button beneath.
    background->run(wait(gateAfterQuitChoice));
  }
  return TouchClaim::Claim;
}

void MainScreen::pressButtonAt(Point touch) {
  // One action is the endless loop. A tickle adds a second for 0.45 + 0.5 + 1.14 = 2.09 seconds,
  // and until it ends the title lets touches through to the buttons tested after it.
  const bool titleIsIdle = title->runningActions() == 1;
  if (playButton->box().contains(touch)) {
    startPlaying();
  } else if (soundButton->box().contains(touch)) {
    switchSound();
  } else if (titleIsIdle && title->box().contains(touch)) {
    tickleTitle();
  } else if (moreGamesButton->box().contains(touch)) {
    playClip(sideButtonSound);
    OpenMoreApp();
  } else if (videoButton->box().contains(touch)) {
    playClip(sideButtonSound);
    AdSponsor::showVideoSponsorAds();
  } else if (shareButton->box().contains(touch)) {
    playClip(sideButtonSound);
    AdSponsor::shareGame();
  }
}

void MainScreen::startPlaying() {
  play(sfx::sparkle);
  engine().setInputEnabled(false);  // Until the grid is set up.
  // Timers of this layer stop here; the way to the grid is an action on the button, so it still
  // runs.
  unscheduleAll();
  playStars->restart();
  playButton->run(dip(), wait(0.8s), [] { engine().scenes().replace(routes().screen(Screen::LevelGrid)); });
}

void MainScreen::switchSound() {
  play(sfx::buttonClick);
  soundButton->run(dip());
  // Two quick taps would otherwise switch the sound off and on again.
  background->run(wait(gateAfterSoundSwitch));
  toggleSound();
  // Asked for after the switch, so that the picture shows the new setting.
  soundButton->setPicture(soundButtonPicture());
}

void MainScreen::tickleTitle() {
  play(titleVoice);
  title->run(scaleTo(0.15s, designScale(1.1, 0.9)),
             scaleTo(0.15s, designScale(0.9, 1.1)),
             scaleTo(0.15s, designScale(1, 1)),
             hop(0.5s, 30, 4),
             wait(1.14s));
}

void MainScreen::OpenMoreApp() { Promora::showMoreApps(); }

void MainScreen::keyReleased(Key key) {
  if (key == Key::Back && !isGateClosed() && !isQuitPopupOpen()) QuitPoupCreate();
}

void MainScreen::QuitPoupCreate() {
  // The pointer still holds the last pop-up after it has closed, so that one is taken out before
  // its successor is added.
  if (quitPopup) quitPopup->removeFromParent();
  quitPopup = add<QuitPopup>({.z = 5});
}

void MainScreen::takeScreenshot() {
  const auto setButtonsVisible = [this](bool areVisible) {
    for (Sprite* button : {soundButton, sidePanel, videoButton, shareButton, moreGamesButton, playButton}) {
      button->setVisible(areVisible);
    }
    iconAdSlot->setVisible(areVisible);
  };
  engine().pictures().releaseUnused();
  DrawList list{.designSize = engine().windowSize(), .items = {}};
  setButtonsVisible(false);
  drawTree(list);
  // The draw list is already filled, so the buttons can come back before the picture is saved
  // without showing in it.
  setButtonsVisible(true);

  const std::string folder = engine().platform().system.writablePath();
  engine().platform().view.savePicture(list, folder + "/WokFeastGame.png");
  galleryPath = folder + "/TrendyLass_PS.png";
}

}  // namespace cookplay
