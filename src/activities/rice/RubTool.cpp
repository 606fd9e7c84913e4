/*
 * Lets the finger rub a paddle over the rice until enough strokes are counted. Once bringIn() has
 * offered it, dragging moves the paddle and stroke() counts a rub when the head meets the target.
 * Letting go early brings it home for another try; the last stroke sends it off and reports the
 * rice as washed. The settings panel is hidden while the paddle is held.
 */
#include "activities/rice/RubTool.h"

#include <array>
#include <cstdio>

#include "activities/rice/Steps.h"
#include "engine/Engine.h"
#include "panel/SettingPanel.h"

namespace cookplay::rice {
namespace {

constexpr int strokesToWash = 4;
constexpr Point grip{-95, -110};
constexpr Point head{-85, -100};  // From the paddle's middle.
constexpr std::string_view restingPicture = "rv_p0_rice_washtools_1.png";

// In each pair the tool's value comes first, then the finger's.
void logLocation(Point tool, Point touch) {
  std::array<char, 128> line{};
  std::snprintf(line.data(),
                line.size(),
                "Tool LocationX %.2f-LocationX %.2f-LocationY %.2f-LocationY %.2f",
                tool.x,
                touch.x,
                tool.y,
                touch.y);
  engine().platform().log.info(line.data());
}

}  // namespace

RubTool::RubTool(Step& step, Setup setup)
    : Gesture(step),
      setup(std::move(setup)),
      rubTool(step.addProp(restingPicture, {.at = offRight(design(350, 530)), .z = 5})),
      homePosition(placeOf(*rubTool)),
      swish(step, strokeTime) {}

// The hand taps the handle where the finger holds it, so that the paddle stays put when it is picked up and its head
// rubs the rice as the finger goes to and fro along the arrows.
Point RubTool::handleHint() const { return homePosition - grip + design(fingertipToHand); }

void RubTool::bringIn() {
  step.holdInput(counterPace.gate);
  step.offer(*this);
  step.hintTap(counterPace.hintDelay, handleHint());
  rubTool->run(slideIn(counterPace.slide));
}

void RubTool::picked(Point touch) {
  const Rect aroundHandle = Rect::between(design(285, 565), design(605, 720));
  // A touch outside this area leaves the paddle where it is until the first drag.
  if (aroundHandle.contains(touch)) rubTool->setPosition(touch + grip);
  rubTool->setPicture("rv_p0_rice_washtools_1_1.png");
  step.settingPanel().HideSettingPanel();
}

void RubTool::dragged(Point touch) {
  rubTool->setPosition(touch + grip);
  logLocation(rubTool->position(), touch);
  // The test for the target comes first, so a swish is tried only while the head is over the rice.
  if (step.toolProbe(rubTool->position() + head).intersects(setup.target) && swish.tryStart()) stroke();
}

void RubTool::stroke() {
  play("yogurt.mp3");
  setup.onStroke();
  engine().platform().log.info(numbered("rice counter=%d", ++riceCounter));
  if (riceCounter < strokesToWash) return;
  // From here the paddle is no longer to be used. onWashed is called at once, while it is still on
  // its way home and out to the left.
  toolState = ToolState::Busy;
  rubTool->run(putDown(), moveTo(slideTime, offLeft(homePosition)));
  setup.onWashed();
}

void RubTool::released() {
  rubTool->run(putDown(), [this] {
    // Idle only once the paddle is home again.
    toolState = ToolState::Idle;
    step.hintTap(0s, handleHint());
  });
}

// Both ends of a rub go through here, so the settings panel comes back in either case.
Action RubTool::putDown() {
  return sequence([this] { step.settingPanel().ShowSettingPanel(); },
                  setPicture(restingPicture),
                  moveTo(step.dish().returnTime, homePosition));
}

}  // namespace cookplay::rice
