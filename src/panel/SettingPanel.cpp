/*
 * Builds the buttons, tests touches against their boxes itself, and turns a hit into a sound, an
 * animation or a change of scene. `touchGate` is a node that shows nothing: waits run on it, and
 * while one is running the gate is closed. `touchBegan` checks the gate, then offers the touch to
 * the controls and to the links. Scene changes are requests to the scene stack, so the panel is
 * still alive when its handler goes on after one.
 */
#include "panel/SettingPanel.h"

#include "bridge/AdSponsor.h"
#include "bridge/Promora.h"
#include "engine/Button.h"
#include "engine/Emitter.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"
#include "panel/IdleWiggle.h"
#include "panel/SoundButton.h"
#include "state/Layout.h"
#include "state/Levels.h"
#include "state/Routes.h"
#include "state/Sounds.h"
#include "state/Volumes.h"

namespace cookplay {
namespace {

constexpr Seconds gateAtStart = 2s;
constexpr Seconds gateAfterPress = 0.6s;
constexpr Seconds gateAfterNextStep = 2s;

enum class RowSlot { Home, MoreGames, PlayArea, Video, NextLevel };

// The order of `RowSlot` is the order on screen: NextLevel has the value 4 and stands 440 units to
// the right of Home. Reordering the enum moves the buttons.
Point placeOf(RowSlot slot) {
  constexpr double spacing = 110;
  return design(65, 700) + Point{spacing * static_cast<int>(slot), 0};
}

// Each draw is made only if those before it failed, so the chances are 1/2, 1/6, 1/12, 1/20 and,
// for the last, 1/5.
std::string_view drawPraise() {
  Random& random = engine().random();
  if (random.oneIn(2)) return "amzing.mp3";
  if (random.oneIn(3)) return "GOOD_JOB.mp3";
  if (random.oneIn(4)) return "owsome.mp3";
  return random.oneIn(5) ? "perfect.mp3" : "Well_Done.mp3";
}

// Whatever the step was playing ends here; the click that went with it is played anew.
void silenceStep() {
  stopAllEffects();
  play(sfx::buttonClick);
}

}  // namespace

SettingPanel::SettingPanel() {
  touchGate = add<Node>({});
  settingsButton = add<ButtonSprite>({.at = ParkedPosition, .z = 5, .scale = layoutScale()}, "SettingItem1.png");
  soundButton = add<ButtonSprite>({.at = ParkedPosition, .z = 3, .scale = 0}, soundButtonPicture());
  nextStepButton = add<ButtonSprite>({.at = design(955, 700), .z = 10, .scale = 0}, "SettingItem_next.png");
  homeButton = add<ButtonSprite>({.at = placeOf(RowSlot::Home), .z = 10}, "SettingItem2.png");
  moreGamesButton = add<ButtonSprite>({.at = placeOf(RowSlot::MoreGames)}, "PLA_Sc_more-games-btn_New_tovin.png");
  playAreaButton = add<ButtonSprite>({.at = placeOf(RowSlot::PlayArea)}, "PLA_Sc_game_btn_tovin.png");
  videoButton = add<ButtonSprite>({.at = placeOf(RowSlot::Video)}, "View_youtube_btn_New_tovin.png");
  // Waits 1000 units to the left of its slot and as far below it, until `ViewCompleteNextBtn`
  // flies it in.
  nextLevelButton =
      add<ButtonSprite>({.at = placeOf(RowSlot::NextLevel) - Point{1000, 1000}}, "next-btn_New_tovin.png");

  nextLevelSparkle =
      nextLevelButton->add<Emitter>({.at = nextLevelButton->size().centre()}, "8.plist", Emitter::Start::Stopped);
  celebrationEmitter = add<Emitter>({.at = design(512, 768), .z = 100, .scale = layoutScale()},
                                    "rainingSparkles.plist",
                                    Emitter::Start::Stopped);

  touchGate->run(wait(gateAtStart));
  engine().setInputEnabled(true);
  UIBtnRandomScale(*this, {{moreGamesButton}, {playAreaButton}, {videoButton}, {nextLevelButton}});
}

void SettingPanel::EnableNextButton() {
  nextStepButton->setScale(layoutScale());
  nextStepButton->run(forever(swell(0.5s, layoutScale(), 0.9)));
}

void SettingPanel::ViewComplete() {
  ViewCompleteNextBtn();
  celebrationEmitter->restart();
  // The old sounds must stop before the new one starts, or it would be cut off with them.
  stopAllEffects();
  play("ending particle.mp3");
}

void SettingPanel::ViewCompleteNextBtn() {
  // The sparkle waits for the end of the flight, then restarts every second.
  nextLevelButton->run(moveTo(1s, placeOf(RowSlot::NextLevel)),
                       forever([this] { nextLevelSparkle->restart(); }, wait(1s)));
}

void SettingPanel::play_vocal() {
  stopEffect(lastVocalId);
  lastVocalId = play(drawPraise());
}

void SettingPanel::HideSettingPanel() { setSideButtonsVisible(false); }

void SettingPanel::ShowSettingPanel() {
  setSideButtonsVisible(true);
  homeButton->setPosition(placeOf(RowSlot::Home));
}

void SettingPanel::setSideButtonsVisible(bool areVisible) {
  // The next-step and next-level buttons are not in this list, so they stay as they are while the
  // others are hidden.
  for (Sprite* button : {settingsButton, homeButton, soundButton, playAreaButton, videoButton, moreGamesButton}) {
    button->setVisible(areVisible);
  }
}

TouchClaim SettingPanel::touchBegan(Point world) {
  if (!isGateClosed()) {
    const Point touch = fromWorld(world);
    pressControlAt(touch);
    pressLinkAt(touch);
  }
  return TouchClaim::Claim;
}

// At most one control answers a touch. Where boxes overlap, the order here decides, and since
// `pressesControl` acts on a hit, it must not be called for a button merely to ask.
void SettingPanel::pressControlAt(Point touch) {
  if (pressesControl(*settingsButton, touch)) {
    toggleSettings();
  } else if (pressesControl(*homeButton, touch)) {
    goHome();
  } else if (pressesControl(*soundButton, touch)) {
    toggleSound();
    soundButton->setPicture(soundButtonPicture());
  } else if (pressesControl(*nextStepButton, touch)) {
    goToNextStep();
  }
}

// If the touch is on the button, this also gives the answer that all controls share.
bool SettingPanel::pressesControl(Sprite& button, Point touch) {
  if (!button.box().contains(touch)) return false;
  play(sfx::buttonClick);
  // Ends what still runs on the button, such as the endless pulse of the next-step button, which
  // would otherwise fight the dip over the scale. The dip returns to the layout scale, wherever
  // the old action was cut off.
  button.stopAllActions();
  button.run(swell(0.2s, layoutScale(), 0.9));
  touchGate->run(wait(gateAfterPress));
  return true;
}

void SettingPanel::pressLinkAt(Point touch) {
  if (moreGamesButton->isVisible() && moreGamesButton->box().contains(touch)) {
    clickLink();
    Promora::showMoreApps();
  }
  if (playAreaButton->box().contains(touch)) {
    // Effects are paused before the click starts, so that the click is not paused with them.
    engine().audio().pauseAllEffects();
    clickLink();
    engine().scenes().push(routes().screen(Screen::PlayAreaGrid));
  } else if (videoButton->box().contains(touch)) {
    clickLink();
    AdSponsor::showVideoSponsorAds();
  } else if (!nextLevelTaken && nextLevelButton->box().contains(touch)) {
    engine().audio().pauseAllEffects();
    clickLink();
    goToNextLevel();
  }
}

void SettingPanel::clickLink() {
  play(sfx::linkClick);
  touchGate->run(wait(gateAfterPress));
}

void SettingPanel::toggleSettings() {
  // The direction of the turn depends on `settingsOpen`, so it is chosen before the next line
  // flips that.
  settingsButton->run(rotateBy(0.4s, settingsOpen ? -360 : 360));
  settingsOpen ? CloseSettingPanel() : OpenSettingPanel();
}

void SettingPanel::OpenSettingPanel() {
  settingsOpen = true;
  // Measured from the gear's present box: a width of 100 puts the sound button 230 units to the
  // right of the gear.
  const Point besideGear = settingsButton->position() + Point{2.3 * settingsButton->box().size.width, 0};
  soundButton->run(together(scaleTo(0.5s, layoutScale(), Ease::BackOut),
                            moveTo(0.5s, besideGear, Ease::BackOut),
                            rotateBy(1.3s, 360, Ease::BackOut)));
}

void SettingPanel::CloseSettingPanel() {
  settingsOpen = false;
  // The tween of 0 s makes the button vanish in one step, but only after the flight back is over.
  soundButton->run(together(moveTo(0.5s, placeOf(RowSlot::Home), Ease::BackIn), rotateBy(0.5s, -360, Ease::BackIn)),
                   scaleTo(0s, 0));
}

// The activity keeps its schedules: it is frozen under the popup, and must be able to go on afterwards.
void SettingPanel::goHome() {
  silenceStep();
  // The press has already closed the gate for 0.6 s, so it is still closed when the popup is asked
  // for after 0.4 s.
  touchGate->run(wait(0.4s), [] { engine().scenes().push(routes().screen(Screen::ExitPopup)); });
}

void SettingPanel::goToNextStep() {
  silenceStep();
  touchGate->run(wait(gateAfterNextStep));
  // Without a step counter for the level, the press ends with the click and the closed gate, and
  // no scene is opened.
  if (int* const step = stepOf(state().WhichLevel)) {
    ++*step;
    openActivityScene();
  }
}

void SettingPanel::goToNextLevel() {
  // The panel lives on until the scene is replaced at the end of the frame. The flag keeps a
  // further touch from raising the level twice.
  nextLevelTaken = true;
  ++state().WhichLevel;
  engine().scenes().replace(routes().screen(Screen::LevelLoading));
}

}  // namespace cookplay
