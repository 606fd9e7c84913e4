// What every dish is: a layer that shows one step, on a background and under the panel.
//
// A view lives for one step. The panel's next-step button replaces the scene with a new view, so a dish's progress lies
// in the shared state and not here. The view owns its step, and hands it the touches that pass the input gate.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/Layer.h"
#include "state/Layout.h"

namespace cookplay {

class ActivityView;
class Emitter;
class HintHand;
class SettingPanel;
class Sprite;
class Step;

// How one dish's frame differs from another's.
struct Dish {
  std::string_view name = {};  // For analytics.
  std::string_view background = "noddles_bg.png";
  Seconds startGate = 0s;     // Touches wait this long in every step, whatever the panel and the step add.
  Seconds returnTime = 0.3s;  // Of a tool that is let go too early.
  double lowestDrag = 180;    // A moving finger counts as no lower than this y.
  Scale toolProbeScale = designScale(0.7, 0.3);
  Scale touchProbeScale = 0.35;
};

using StepFactory = std::unique_ptr<Step> (*)(ActivityView&);

class ActivityView : public Layer {
 public:
  ~ActivityView() override;

  TouchClaim touchBegan(Point world) override;
  void touchMoved(Point world) override;
  void touchEnded(Point world) override;

 protected:
  // Builds the step of that number. A number without a step leaves the frame empty.
  ActivityView(const Dish& dish, std::span<const StepFactory> steps, int stepNumber);

 private:
  friend class Step;  // Whose verbs work on the nodes below.

  bool isGateClosed() const;

  Dish dish;
  SettingPanel* settingPanel = nullptr;
  Sprite* background = nullptr;  // While it runs any action, no touch can begin.
  HintHand* handHint = nullptr;
  Emitter* successEmitter = nullptr;
  std::unique_ptr<Step> step;
  Point worldTouch;
};

}  // namespace cookplay
