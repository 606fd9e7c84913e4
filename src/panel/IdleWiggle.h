// Every few seconds one of a screen's buttons moves a little, to draw the eye.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace cookplay {

enum class IdleMotion { Wiggle, Pulse };

struct IdleChoice {
  Node* node;
  IdleMotion motion = IdleMotion::Wiggle;
};

// Moves one of the choices, drawn at random, after 1 s and then every 4 s. It runs as schedules of the screen, whose
// descendants the choices must be.
void UIBtnRandomScale(Node& screen, std::vector<IdleChoice> choices);

}  // namespace cookplay
