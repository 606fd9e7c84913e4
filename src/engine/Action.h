// Something that happens to a node over time, and the ways to put such things together. Tweens.h has the ones that
// change a node; Node::run starts them. An action is moved, never copied, and belongs to the node that runs it.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Time.h"

namespace cookplay {

class Node;

// What an action sees of the run that it is part of.
struct Performance {
  Node& node;
  bool ended = false;  // Set by whatever stops the run, which may be one of its own closures.
};

// Time passes in two alternating phases. `advance` moves tweens along, but never past a beat: a moment at which
// something ends. `settle` then does what is due at that moment: closures run and the next actions begin. So a closure
// runs at its exact time whatever the frame rate, and finds every tween that ends with it already on its target.
class Behaviour {
 public:
  virtual ~Behaviour() = default;

  // Reads the start values. A repetition begins its body anew for each round.
  virtual void begin(Node& node) = 0;
  // True once the action is over.
  virtual bool settle(Performance& performance) = 0;
  virtual Seconds untilNextBeat() const = 0;
  virtual void advance(Node& node, Seconds time) = 0;
};

using Closure = std::function<void()>;

class Action {
 public:
  explicit Action(std::unique_ptr<Behaviour> behaviour) : behaviour(std::move(behaviour)) {}

  // A closure is an action that takes no time. One that takes a node is given the node that runs it.
  template <std::invocable<> Function>
  Action(Function closure) : Action(calling([closure = std::move(closure)](Node&) { closure(); })) {}
  template <std::invocable<Node&> Function>
  Action(Function closure) : Action(calling(std::move(closure))) {}

  Behaviour* operator->() const { return behaviour.get(); }

 private:
  static std::unique_ptr<Behaviour> calling(std::function<void(Node&)> closure);

  std::unique_ptr<Behaviour> behaviour;
};

template <class... Actions>
std::vector<Action> listOf(Actions&&... actions) {
  std::vector<Action> list;
  list.reserve(sizeof...(actions));
  (list.emplace_back(std::forward<Actions>(actions)), ...);
  return list;
}

// As a number of rounds: without end.
inline constexpr std::uint32_t endless = 4294967295;

Action sequenceOf(std::vector<Action> actions);
Action groupOf(std::vector<Action> actions);
Action repetitionOf(std::uint32_t rounds, Action body);

// One after another.
template <class... Actions>
Action sequence(Actions&&... actions) {
  return sequenceOf(listOf(std::forward<Actions>(actions)...));
}

// All at once, for as long as the longest takes.
template <class... Actions>
Action together(Actions&&... actions) {
  return groupOf(listOf(std::forward<Actions>(actions)...));
}

// One after another, a number of times.
template <class... Actions>
Action repeat(std::uint32_t rounds, Actions&&... actions) {
  return repetitionOf(rounds, sequence(std::forward<Actions>(actions)...));
}

template <class... Actions>
Action forever(Actions&&... actions) {
  return repeat(endless, std::forward<Actions>(actions)...);
}

// Makes the action when its turn comes, for one that depends on how things stand by then.
Action deferred(std::function<Action(Node&)> make);

}  // namespace cookplay
