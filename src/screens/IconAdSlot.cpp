/*
 * Keeps the placeholder and the SDK's ad together: with an ad loaded both go to the given point,
 * the ad higher by the lift, and otherwise the slot stays where it is.
 */
#include "screens/IconAdSlot.h"

#include "bridge/Promora.h"
#include "state/Layout.h"

namespace cookplay {

IconAdSlot::IconAdSlot() : Sprite("AD-iconKitty_Bath_Day.png") { setScale(layoutScale()); }

bool IconAdSlot::showAdAt(Point point, double lift) {
  constexpr double adSide = 100;
  if (!Promora::isIconADLoaded()) {
    Promora::hideIconAd();
    return false;
  }
  setPosition(point);
  Promora::showIconAd(point.x, point.y + lift, adSide, adSide);
  return true;
}

}  // namespace cookplay
