// The cup over whose rim a cookie is folded. A tap folds the flat cookie that lies on it; the folded one is then lifted
// and carried to its place on the tray. The cup waits to the right of the screen. It must not outlive its step.
#pragma once

#include "activities/frame/Tap.h"

namespace cookplay::fortune {

class FoldingCup final : public Gesture {
 public:
  // `onTrayed` runs a moment after a folded cookie has reached its place.
  FoldingCup(Step& step, Closure onTrayed);

  Sprite& sprite() const { return *cupBowlBack; }

  // On the rim, where the cookie lies: the hand points there.
  Point bowlPoint() const;

  // Lays the cookie that is carried on the cup, and parks it. Once folded, it belongs on `place`, a transparent sprite.
  void receive(Sprite& carriedCookie, Sprite& place);

 private:
  bool isPickedBy(Point touch) const override;
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  Sprite* addPart(std::string_view picture, const Placement& placement);
  void putDown(Sprite& cookie, Point burstPlace);
  void fold();
  void inviteLifting();
  void setFoldedOpacity(int opacity);
  void putOnTray();

  Closure onTrayed;
  Sprite* cupBowlBack;
  Sprite* cupCookie1 = addPart("fc_p3_cup_bowl_cookie1.png", {.at = {50, 55}, .opacity = transparent});
  Sprite* cupBowlFront = addCentred(*cupBowlBack, "fc_p3_cup_bowl_front.png");
  Sprite* cupCookieFlat = addPart("fc_p3_cup_bowl_cookie.png", {.at = {45, 80}, .opacity = transparent});
  Sprite* cupCookie2 = addPart("fc_p3_cup_bowl_cookie2.png", {.at = {50, 55}, .opacity = transparent});
  Sprite* cupBowlShadow = addPart("fc_p3_cup_bowl_sh.png", {.at = {90, 10}, .z = -1});
  Sprite* carriedFolded = step.addProp(cupCookie1->pictureName(), {.at = ParkedPosition, .z = 30});
  Tap folding{step, {.node = cupCookieFlat, .onTap = [this] { fold(); }}};

  Sprite* trayCookie = nullptr;  // The place of the cookie at hand.
  Point homePosition;
};

}  // namespace cookplay::fortune
