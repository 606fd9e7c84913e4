// The hand that shows the child what to do next. It points with its fingertip, up and to the left of its position.
#pragma once

#include "engine/Sprite.h"

namespace cookplay {

inline constexpr std::string_view handPicture = "Common_hand.png";

// Where the hand stands, from the spot that it points at.
inline constexpr Point fingertipToHand{10, -30};

class HintHand final : public Sprite {
 public:
  HintHand();

  // After the delay, goes from the start to the target again and again, in place of any hint that was running.
  // A start equal to the target asks for a tap.
  void HandIndication_Action(Seconds delay, Point start, Point target);
  void HandIndication_StopAction();
};

}  // namespace cookplay
