// The tray with water and oil. The one that is picked up becomes the dish's cooking liquid; once it has been poured
// into the pan, the tray leaves. It must not outlive its step or the pan.
#pragma once

#include "activities/frame/DragTool.h"
#include "activities/momos/MomoPan.h"
#include "state/SharedState.h"

namespace cookplay::momos {

class LiquidTray {
 public:
  // `onPoured` runs as the tray starts to leave.
  LiquidTray(Step& step, MomoPan& pan, Closure onPoured);

  // Slides in, offers both containers, and hints at one of them by chance.
  void bringIn();

 private:
  struct Liquid {
    CookingLiquid kind = CookingLiquid::None;
    std::string_view picture = {};
    Point place = {};
    int z = 0;  // On the tray.
    Point upright = {};
    Point tipped = {};
    std::string_view stream = {};
    Point spout = {};  // Where the stream falls from.
    std::string_view sound = {};
    Seconds riseTime = {};
    Seconds pourTime = {};
  };

  struct Container {
    Container(LiquidTray& tray, const Liquid& contents);

    Liquid liquid;
    Sprite* sprite;
    Emitter* stream;
    DragTool tool;
  };

  static Liquid water();
  static Liquid oil();

  void pick(Container& container);
  void pour(Container& container);
  void OnPourStarted(Container& container);
  void OnPourDone(Container& container);
  void HideTray();

  Step& step;
  MomoPan& pan;
  Closure onPoured;
  Sprite* liquidTray;
  Container waterTray;
  Container oilTray;
};

}  // namespace cookplay::momos
