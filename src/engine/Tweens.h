// The actions that change a node. Each reads its start values when it begins, and ends exactly on its target.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace cookplay {

// How a tween spends its time. The back eases overshoot a little; the elastic one swings with a period of 0.3.
enum class Ease { Linear, BackIn, BackOut, BackInOut, ElasticInOut };

Action wait(Seconds duration);

// Moves and jumps that run at once on one node add up.
Action moveTo(Seconds duration, Point target, Ease ease = Ease::Linear);
Action moveBy(Seconds duration, Point offset, Ease ease = Ease::Linear);
Action jumpBy(Seconds duration, Point offset, double height, int jumps = 1);

// Of these, where two change one property at once, the one started last wins.
Action scaleTo(Seconds duration, Scale target, Ease ease = Ease::Linear);
Action rotateTo(Seconds duration, Rotation target, Ease ease = Ease::Linear);
Action rotateBy(Seconds duration, Rotation angle, Ease ease = Ease::Linear);
Action fadeTo(Seconds duration, int opacity);
Action tintTo(Seconds duration, Color target);
inline Action fadeIn(Seconds duration) { return fadeTo(duration, opaque); }
inline Action fadeOut(Seconds duration) { return fadeTo(duration, transparent); }

// Scales to a multiple of the resting scale, and back to that: a pulse, or below 1 the dip of a pressed button.
Action swell(Seconds eachWay, Scale resting, double factor);

// For anything else: `apply` is given the progress, from 0 to exactly 1.
Action tween(Seconds duration, std::function<void(Node& node, double progress)> apply);

// The pictures that a pattern with "%d" names from `first` to `last`, which may count down.
std::vector<std::string> frames(std::string_view pattern, int first, int last);

// Shows the pictures one after another on a sprite, and stays on the last.
Action animate(Seconds eachFrame, const std::vector<std::string>& pictures);

// These take no time.
Action placeAt(Point position);
Action setZ(int z);
Action setPicture(std::string_view name);  // Of a sprite.
Action show();
Action hide();
Action removeSelf();

}  // namespace cookplay
