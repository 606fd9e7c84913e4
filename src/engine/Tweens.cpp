/*
 * Builds actions of two kinds: closures that change a node at once, and tweens that spread a
 * change over time. A `Tween` counts its remaining time down and hands the eased progress to an
 * `Applier`. It gets that applier from its `Starter` at the beginning of each run, which is when
 * start values are read. Longer effects such as `animate` and `swell` are sequences of these.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace cookplay {
namespace {

// Below 0 until t = overshoot / (overshoot + 1), about 0.63 for 1.70158, and exactly 1 at t = 1.
// At t = 0.5 it is about -0.088, a step back before the run.
double backIn(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The quarter period in the phase makes the sine -1 at t = 1, so the result there is 1. At t = 0
// about -0.0005 is left over.
double elasticIn(double t) {
  constexpr double period = 0.3;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * std::numbers::pi / period);
}

double eased(Ease ease, double t) {
  constexpr double overshoot = 1.70158;  // Swings 10 % beyond the way.
  constexpr double halfWayOvershoot = overshoot * 1.525;
  // The ends bypass the formulas, which do not all give exactly 0 and 1 there.
  if (t <= 0 || t >= 1) return t;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::BackIn:
      return backIn(t, overshoot);
    case Ease::BackOut:
      return 1 - backIn(1 - t, overshoot);
    case Ease::BackInOut:
      // The in-out eases play the ease-in at double speed and half size, then its mirror image. At
      // t = 0.75 this is 1 - backIn(0.5) / 2, about 1.10.
      return t < 0.5 ? backIn(2 * t, halfWayOvershoot) / 2 : 1 - backIn(2 - 2 * t, halfWayOvershoot) / 2;
    case Ease::ElasticInOut:
      return t < 0.5 ? elasticIn(2 * t) / 2 : 1 - elasticIn(2 - 2 * t) / 2;
  }
  return t;
}

// Sets a node to a progress from 0 to 1.
using Applier = std::function<void(Node&, double)>;

// Makes the applier for one run of a tween, from the node as it is at the beginning.
using Starter = std::function<Applier(Node&)>;

// `remaining` is set to exactly 0 at the end, so `settle` may compare it with ==.
class Tween final : public Behaviour {
 public:
  Tween(Seconds duration, Ease ease, Starter start) : duration(duration), ease(ease), start(std::move(start)) {}

  void begin(Node& node) override {
    remaining = duration;
    apply = start(node);
    // Shows the start state at once. With a duration of 0 this already applies progress 1, and the
    // division by the duration is never reached.
    advance(node, 0s);
  }

  bool settle(Performance&) override { return remaining == 0s; }
  Seconds untilNextBeat() const override { return remaining; }

  void advance(Node& node, Seconds time) override {
    // A remainder within the tolerance counts as none. Otherwise rounding errors after seven
    // frames of 0.2 s could leave a 1.4 s tween unfinished for one more frame.
    remaining = remaining - time > timeTolerance ? remaining - time : 0s;
    apply(node, remaining == 0s ? 1 : eased(ease, 1 - remaining / duration));
  }

 private:
  Seconds duration;
  Ease ease;
  Starter start;
  Applier apply;
  Seconds remaining{};
};

Action tweenFrom(Seconds duration, Ease ease, Starter start) {
  return Action(std::make_unique<Tween>(duration, ease, std::move(start)));
}

// Works for points, scales and rotations. std::lerp is exact at both ends.
template <class Pair>
Pair mix(Pair from, Pair to, double t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Leads a node along a path, shifted by whatever else has moved the node meanwhile.
template <class Path>
Applier following(const Node& traveller, Path path) {
  // `last` is where this applier put the node, so any difference now is someone else's doing and
  // joins the shift. If it set x to 30 and another move made that 35, a path now at 40 gives 45. A
  // `moveTo` that is disturbed so ends at its target plus the shift.
  return [path, last = traveller.position(), shift = Point{}](Node& node, double t) mutable {
    shift = shift + (node.position() - last);
    last = path(t) + shift;
    node.setPosition(last);
  };
}

Applier moving(const Node& node, Point target) {
  return following(node, [from = node.position(), target](double t) { return mix(from, target, t); });
}

Applier rotating(const Node& turner, Rotation target) {
  return [from = turner.angles(), target](Node& node, double t) { node.setRotation(mix(from, target, t)); };
}

}  // namespace

Action wait(Seconds duration) {
  return tween(duration, [](Node&, double) {});
}

Action moveTo(Seconds duration, Point target, Ease ease) {
  return tweenFrom(duration, ease, [target](Node& node) { return moving(node, target); });
}

Action moveBy(Seconds duration, Point offset, Ease ease) {
  return tweenFrom(duration, ease, [offset](Node& node) { return moving(node, node.position() + offset); });
}

Action jumpBy(Seconds duration, Point offset, double height, int jumps) {
  return tweenFrom(duration, Ease::Linear, [=](Node& node) {
    return following(node, [=, from = node.position()](double t) {
      // Each jump is a parabola that peaks at `height` halfway through. With two jumps, t = 0.25
      // gives 0.5 and the full height; at t = 1 the remainder is 0, so the node lands exactly on
      // the offset.
      const double withinJump = std::fmod(t * jumps, 1);
      return from + offset * t + Point{0, 4 * height * withinJump * (1 - withinJump)};
    });
  });
}

Action scaleTo(Seconds duration, Scale target, Ease ease) {
  return tweenFrom(duration, ease, [target](Node& start) {
    return [from = start.scale(), target](Node& node, double t) { node.setScale(mix(from, target, t)); };
  });
}

// The resting scale is passed in, not read from the node, so a swell that starts while another is
// cut short still ends at the right size.
Action swell(Seconds eachWay, Scale resting, double factor) {
  return sequence(scaleTo(eachWay, {resting.x * factor, resting.y * factor}), scaleTo(eachWay, resting));
}

Action rotateTo(Seconds duration, Rotation target, Ease ease) {
  return tweenFrom(duration, ease, [target](Node& node) { return rotating(node, target); });
}

// The target is fixed when the run begins, so two of these at once do not add up. Angles are mixed
// as plain numbers, which makes 360 a full turn.
Action rotateBy(Seconds duration, Rotation angle, Ease ease) {
  return tweenFrom(duration, ease, [angle](Node& node) {
    return rotating(node, {node.angles().x + angle.x, node.angles().y + angle.y});
  });
}

Action fadeTo(Seconds duration, int opacity) {
  return tweenFrom(duration, Ease::Linear, [opacity](Node& start) {
    return [from = start.opacity(), opacity](Node& node, double t) {
      node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
    };
  });
}

Action tintTo(Seconds duration, Color target) {
  return tweenFrom(duration, Ease::Linear, [target](Node& start) {
    return [from = start.color(), target](Node& node, double t) { node.setTint(mix(from, target, t)); };
  });
}

Action tween(Seconds duration, Applier apply) {
  // Each run gets its own copy of `apply`, so state kept by value inside it starts afresh.
  return tweenFrom(duration, Ease::Linear, [apply = std::move(apply)](Node&) { return apply; });
}

std::vector<std::string> frames(std::string_view pattern, int first, int last) {
  const int direction = first <= last ? 1 : -1;
  std::vector<std::string> names;
  // Stops one step beyond `last`, in either direction: from 3 to 1 it names 3, 2, 1 and ends at 0.
  // Equal bounds give one name.
  for (int number = first; number != last + direction; number += direction) names.push_back(numbered(pattern, number));
  return names;
}

Action animate(Seconds eachFrame, const std::vector<std::string>& pictures) {
  std::vector<Action> beats;
  for (const std::string& name : pictures) {
    beats.push_back(setPicture(name));
    // The wait follows its picture, so the last one also gets its full time before the sequence
    // goes on.
    beats.push_back(wait(eachFrame));
  }
  return sequenceOf(std::move(beats));
}

Action placeAt(Point position) {
  return [position](Node& node) { node.setPosition(position); };
}

Action setZ(int z) {
  return [z](Node& node) { node.setZ(z); };
}

Action setPicture(std::string_view name) {
  // The picture is looked up when the action is made, not when it runs. On a node that is not a
  // Sprite the cast throws std::bad_cast.
  return [picture = engine().pictures().get(name)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); };
}

Action show() {
  return [](Node& node) { node.setVisible(true); };
}

Action hide() {
  return [](Node& node) { node.setVisible(false); };
}

Action removeSelf() {
  return [](Node& node) { node.removeFromParent(); };
}

}  // namespace cookplay
