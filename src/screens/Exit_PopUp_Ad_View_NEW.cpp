/*
 * Builds the pop-up and settles, for each way out, what becomes of the paused clips, the ads and
 * the scenes beneath. Opening pauses the clips; No resumes them and pops back to the activity,
 * while Yes and a dish stop them for good and move on. The more-games and video buttons open their
 * offers and leave the pop-up standing.
 */
#include "screens/Exit_PopUp_Ad_View_NEW.h"

#include "bridge/AdSponsor.h"
#include "bridge/Promora.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "panel/IdleWiggle.h"
#include "screens/Assets.h"
#include "screens/IconAdSlot.h"
#include "screens/LevelStrip.h"
#include "state/Layout.h"
#include "state/Levels.h"
#include "state/Routes.h"
#include "state/Sounds.h"

namespace cookplay {

Exit_PopUp_Ad_View_NEW::Exit_PopUp_Ad_View_NEW() {
  clips().pauseAll();
  Promora::removePromoraRewardListener();
  Promora::hideBannerAds();
  Promora::hideIconAd();

  gameLayer = add<Layer>({.scale = layoutScale()});
  addQuestion();
  // The handler is static, like those of the buttons, and works only through global state, so it
  // needs no pointer to this layer.
  levelStrip = LevelStrip::addTo(*gameLayer, {.offset = 160, .viewWidth = 900, .buttonScale = 0.75}, OnButtonClick);
  auto* const videoButton = gameLayer->add<Button>({.at = design(880, 650), .z = 12}, art::videoButton);
  videoButton->onRelease = YouTubeButton_OnButtonClick;
  auto* const iconAdSlot = add<IconAdSlot>({.at = design(20000, 509), .z = 300});
  // Without a loaded ad the slot stays far off screen, where it was added.
  iconAdSlot->showAdAt(design(86, 660));

  UIBtnRandomScale(*this, {{videoButton}, {iconAdSlot, IdleMotion::Pulse}});
  engine().setInputEnabled(true);
}

// The veil and the two frames are buttons only so that they swallow stray touches.
void Exit_PopUp_Ad_View_NEW::addQuestion() {
  gameLayer->add<Sprite>({.at = design(512, 385), .scale = designScale(1, 1)}, art::levelsBackdrop);
  addButton(art::popupVeil, design(512, 385), 1.5);
  addButton(art::popupFrame, design(512, 385) - Point{0, 20}, 0.95);
  addButton("Exit_text_frame_New_tovin.png", design(511, 240) - Point{0, 5}, 0.9);
  addButton("Exit_btn_yes_New_tovin.png", design(305, 105) + Point{50, 0}, 1)->onPress = Yes_touchEvent;
  addButton("Exit_btn_no_New_tovin.png", design(705, 105) - Point{50, 0}, 1)->onPress = No_touchEvent;
  addButton("Exit_btn_more_games_New_tovin.png", design(505, 105), 1)->onPress = More_touchEvent;
}

Button* Exit_PopUp_Ad_View_NEW::addButton(std::string_view picture, Point place, double heightScale) {
  return gameLayer->add<Button>({.at = place, .scale = Scale{1, layoutY(heightScale)}}, picture);
}

void Exit_PopUp_Ad_View_NEW::Yes_touchEvent() {
  playClip(sfx::popupTap);
  clips().stopAll();
  Promora::showInterstitialAds();
  Promora::hideRectangleBanner();
  Promora::hideIconAd();
  // The activity lies beneath this scene, so a plain replace would leave it on the stack.
  engine().scenes().replaceAll(routes().screen(Screen::LevelGrid));
}

void Exit_PopUp_Ad_View_NEW::No_touchEvent() {
  playClip(sfx::popupTap);
  clips().resumeAll();
  Promora::hideRectangleBanner();
  Promora::showBannerAdsTop();
  Promora::hideIconAd();
  engine().scenes().pop();
}

void Exit_PopUp_Ad_View_NEW::More_touchEvent() {
  playClip(sfx::popupTap);
  Promora::showMoreApps();
}

void Exit_PopUp_Ad_View_NEW::YouTubeButton_OnButtonClick() { AdSponsor::showVideoSponsorAds(); }

void Exit_PopUp_Ad_View_NEW::OnButtonClick(int level) {
  clips().stopAll();
  // The level is set and the old dish's progress cleared before the activity scene opens.
  state().WhichLevel = level;
  resetActivityProgress();
  Promora::showInterstitialAds();
  Promora::hideIconAd();
  Promora::hideRectangleBanner();
  Promora::showBannerAdsTop();
  recordLevelPlay(level);
  openActivityScene();
}

// The strip goes to the touch itself; it is not moved by the distance dragged.
void Exit_PopUp_Ad_View_NEW::touchMoved(Point world) { levelStrip->setPosition(fromWorld(world)); }

}  // namespace cookplay
