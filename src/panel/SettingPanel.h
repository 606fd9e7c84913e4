// The buttons that lie over every step of every dish, and that move the game on: to the next step, to the next level,
// or to an overlay. The panel also speaks the praise voices and celebrates a finished dish.
//
// It is a child of its activity and lives for one step. It is offered each touch before the activity, and a press
// closes the gate at once, so an activity that heeds `isGateClosed` never sees a tap that was meant for a button.
#pragma once

#include "engine/Audio.h"
#include "engine/Layer.h"

namespace cookplay {

class Emitter;
class Sprite;

class SettingPanel final : public Layer {
 public:
  SettingPanel();

  // The step is done: the next-step button appears and pulses.
  void EnableNextButton();
  // The dish is done: sparkles rain, and the next-level button flies in.
  void ViewComplete();
  // A random praise voice, which cuts off the one before.
  void play_vocal();

  // For while a tool is swept across the side buttons.
  void HideSettingPanel();
  void ShowSettingPanel();

  // True for the first two seconds and just after any press. Neither the panel nor its activity takes a touch then.
  bool isGateClosed() const { return touchGate->isRunning(); }

  TouchClaim touchBegan(Point world) override;

 private:
  void pressControlAt(Point touch);
  void pressLinkAt(Point touch);
  bool pressesControl(Sprite& button, Point touch);
  void clickLink();

  void toggleSettings();
  void OpenSettingPanel();
  void CloseSettingPanel();
  void goHome();
  void goToNextStep();
  void goToNextLevel();
  void ViewCompleteNextBtn();
  void setSideButtonsVisible(bool areVisible);

  Node* touchGate;
  // The controls, which dip when pressed. The gear and the sound button behind it are kept off screen.
  Sprite* settingsButton;
  Sprite* soundButton;
  Sprite* nextStepButton;
  Sprite* homeButton;
  // The links, in a row beside the home button.
  Sprite* moreGamesButton;
  Sprite* playAreaButton;
  Sprite* videoButton;
  Sprite* nextLevelButton;

  Emitter* nextLevelSparkle;
  Emitter* celebrationEmitter;
  EffectId lastVocalId = EffectId::None;
  bool settingsOpen = false;
  bool nextLevelTaken = false;
};

}  // namespace cookplay
