/*
 * Covers the dish with a question, a column of three buttons and a rectangle banner. Both yes and
 * no set frames, effects and music going again and clear the elements away. They differ in where
 * they lead: yes shows interstitial ads and replaces the scene with the level grid, while no
 * brings back the top banner and leaves the scene as it is. The third button opens more apps and
 * keeps the question up.
 */
#include "screens/legacy/Exit_PopUp_Ad_View.h"

#include "bridge/Promora.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "state/Layout.h"
#include "state/Routes.h"
#include "state/Sounds.h"

namespace cookplay {
namespace {

constexpr Promora::rectangleBannerPostion bannerPosition = 4;
constexpr int aboveEverything = 2000;
constexpr Point offScreen{10000, 10000};

void playYesSound() { play("toolPickUp.mp3"); }

void resumeSound() {
  engine().audio().resumeAllEffects();
  engine().audio().resumeMusic();
}

}  // namespace

template <class Element>
Element* Exit_PopUp_Ad_View::addElement(std::string_view picture, Point place, Scale scale) {
  auto* const element = add<Element>({.at = place, .z = aboveEverything, .scale = scale}, picture);
  // Remembered so that `parkElements` can clear it away later; an element added without this
  // function would stay on screen.
  elements.push_back(element);
  return element;
}

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
  Promora::hideIconAd();
  Promora::hideBannerAds();
  Promora::showRectangleBanner(bannerPosition);

  // Unlike the other screens, this one takes every window for a landscape one.
  const Scale stretch{size().width / landscapeDesign.width, size().height / landscapeDesign.height};
  // The height is stretched but the last 50 is not: at a vertical stretch of 2, a y of 250 becomes
  // 550.
  const auto inColumn = [stretch](double y) { return Point{850 * stretch.x, y * stretch.y + 50}; };

  addElement<Button>("Exit_Screen.png", size().centre(), {1.5, 1.2});  // A button, to swallow stray touches.
  addElement<Sprite>("exit_Popup.png", {512 * stretch.x, 125 * stretch.y}, stretch);
  auto* const yesButton = addElement<Button>("Yes_Button.png", inColumn(250));
  yesButton->onPress = [this] { Yes_touchEvent(); };
  yesButton->onMove = yesButton->onRelease = yesButton->onCancel = playYesSound;
  addElement<Button>("No_Button.png", inColumn(400))->onPress = [this] { No_touchEvent(); };
  addElement<Button>("Moregames.png", inColumn(550))->onPress = More_touchEvent;
  engine().setInputEnabled(true);
}

void Exit_PopUp_Ad_View::parkElements() {
  // Moved out of reach rather than removed. The background button swallows touches wherever it
  // lies, so it has to go as well, or the dish below would get none.
  for (Node* element : elements) element->setPosition(offScreen);
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
  playYesSound();
  stopAllEffects();
  engine().startFrames();
  Promora::hideRectangleBanner();
  Promora::hideBannerAds();
  Promora::showInterstitialAds();
  parkElements();
  resumeSound();
  Promora::showInterstitialAds();
  Promora::hideRectangleBanner();
  engine().scenes().replace(routes().screen(Screen::LevelGrid));
}

void Exit_PopUp_Ad_View::No_touchEvent() {
  resumeSound();
  engine().startFrames();
  Promora::showBannerAdsTop();
  Promora::hideRectangleBanner();
  parkElements();
}

void Exit_PopUp_Ad_View::More_touchEvent() { Promora::showMoreApps(); }

void Exit_PopUp_Ad_View::closeApplication() { engine().quit(); }

}  // namespace cookplay
