// The title menu. Its play button leads to the level grid, and the back key asks whether to quit.
#pragma once

#include <string>

#include "engine/Layer.h"

namespace cookplay {

class Emitter;
class IconAdSlot;
class QuitPopup;
class Sprite;

class MainScreen final : public Layer {
 public:
  MainScreen();

  TouchClaim touchBegan(Point world) override;
  void keyReleased(Key key) override;

  static void OpenMoreApp();

  // Saves a picture of the menu without its buttons in the user's data folder.
  void takeScreenshot();
  // The name under which the host's gallery knows that picture. Empty until one is taken.
  const std::string& screenshotPath() const { return galleryPath; }

 private:
  void addTitle();
  void addSoundButton();
  void addSideButtons();
  void addIconAd();
  void addPlayButton();

  static void LoadBgMusic();
  bool isGateClosed() const;
  bool isQuitPopupOpen() const;
  void pressButtonAt(Point touch);
  void startPlaying();
  void switchSound();
  void tickleTitle();
  void QuitPoupCreate();

  Sprite* background;  // No touch or key is taken while it runs an action.
  Sprite* title;
  Sprite* soundButton;
  Sprite* sidePanel;
  Sprite* videoButton;
  Sprite* shareButton;
  Sprite* moreGamesButton;
  IconAdSlot* iconAdSlot;
  Sprite* playButton;
  Emitter* playStars;
  QuitPopup* quitPopup = nullptr;
  std::string galleryPath;
};

}  // namespace cookplay
