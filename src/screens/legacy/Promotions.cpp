/*
 * Adds three pulsing or tappable promotions to a screen and answers the taps on two of them. The
 * add functions leave the new node with the screen. The two buttons come back as pointers, so that
 * the caller can route its own touches to the press functions.
 */
#include "screens/legacy/Promotions.h"

#include "bridge/AdSponsor.h"
#include "bridge/Promora.h"
#include "engine/Button.h"
#include "engine/Tweens.h"
#include "screens/IconAdSlot.h"
#include "state/Layout.h"
#include "state/Sounds.h"

namespace cookplay {

Sprite* addMoreGamesButton(Node& screen, const Placement& placement) {
  return screen.add<ButtonSprite>(placement, "CP_EP_MORE.png");
}

void pressMoreGamesButton(Sprite& button, Scale resting) {
  play(sfx::buttonClick);
  // The list is the squeeze's follow-up, so the button is seen to react first.
  button.run(swell(0.2s, resting, 0.9), Promora::showMoreApps);
}

Sprite* addVideoButton(Node& screen) {
  auto* const button = screen.add<ButtonSprite>({.at = design(943, 68), .z = 12, .scale = 0.5}, "YoutubeButton.png");
  button->run(forever(scaleTo(0.5s, 0.6 * layoutScale()), scaleTo(0.5s, 0.5 * layoutScale())));
  return button;
}

void pressVideoButton() {
  play("chat.mp3");
  AdSponsor::showVideoSponsorAds();
}

bool addIconAd(Node& screen) {
  constexpr double lift = 11;
  // Far outside the 1024 x 768 board, so a slot that gets no ad stays out of sight.
  auto* const slot = screen.add<IconAdSlot>({.at = design(7200, 8400), .z = 10});
  if (!slot->showAdAt(design(iconAdCentre.x, iconAdCentre.y - lift), layoutY(lift))) return false;
  slot->run(forever(swell(0.5s, layoutScale(), 1.05)));
  return true;
}

}  // namespace cookplay
