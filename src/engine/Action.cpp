/*
 * Runs closures and combines actions into sequences, groups, repetitions and actions made late.
 * Each combination passes `begin`, `settle` and `advance` down to the members whose turn it is and
 * reports their next beat, so the whole tree moves as one action. The `Performance` is shared by
 * the tree: once a closure has set `ended`, the combinations begin nothing more. `begin` must come
 * first, and `settle` must have returned false before time is advanced.
 */
#include "engine/Action.h"

#include <algorithm>
#include <utility>

namespace cookplay {
namespace {

class Call final : public Behaviour {
 public:
  explicit Call(std::function<void(Node&)> closure) : closure(std::move(closure)) {}

  void begin(Node&) override {}
  // Returns true even if the closure has ended the run, so whoever holds this action has to check
  // `ended` before going on.
  bool settle(Performance& performance) override {
    closure(performance.node);
    return true;
  }
  Seconds untilNextBeat() const override { return 0s; }
  void advance(Node&, Seconds) override {}

 private:
  std::function<void(Node&)> closure;
};

class Sequence final : public Behaviour {
 public:
  explicit Sequence(std::vector<Action> members) : members(std::move(members)) {}

  void begin(Node& node) override { moveOnTo(0, node); }

  bool settle(Performance& performance) override {
    while (current < members.size()) {
      // `ended` is read after the member has settled, because that member may be the one that
      // stopped the run.
      if (!members[current]->settle(performance) || performance.ended) return false;
      // The next member begins and settles within the same call, so in a closure, a closure and a
      // wait, both closures run before any time passes.
      moveOnTo(current + 1, performance.node);
    }
    return true;
  }

  // Needs a current member, which is there whenever `settle` has returned false.
  Seconds untilNextBeat() const override { return members[current]->untilNextBeat(); }
  void advance(Node& node, Seconds time) override { members[current]->advance(node, time); }

 private:
  void moveOnTo(std::size_t index, Node& node) {
    current = index;
    if (current < members.size()) members[current]->begin(node);
  }

  std::vector<Action> members;
  std::size_t current = 0;
};

class Group final : public Behaviour {
 public:
  explicit Group(std::vector<Action> members) : members(std::move(members)) {}

  void begin(Node& node) override {
    // A repetition may begin the group again, so the list is rebuilt from all the members.
    unfinished.clear();
    for (const Action& member : members) {
      member->begin(node);
      unfinished.push_back(&member);
    }
  }

  bool settle(Performance& performance) override {
    // Members that are over leave the list and are not advanced or settled again. A closure that
    // ends the run also keeps the members after it from settling.
    for (auto member = unfinished.begin(); member != unfinished.end() && !performance.ended;) {
      member = (**member)->settle(performance) ? unfinished.erase(member) : member + 1;
    }
    return unfinished.empty();
  }

  Seconds untilNextBeat() const override {
    Seconds soonest = Seconds::max();
    for (const Action* member : unfinished) soonest = std::min(soonest, (*member)->untilNextBeat());
    return soonest;
  }

  void advance(Node& node, Seconds time) override {
    for (const Action* member : unfinished) (*member)->advance(node, time);
  }

 private:
  std::vector<Action> members;
  // Points into `members`, which must therefore not change size after construction.
  std::vector<const Action*> unfinished;
};

class Repetition final : public Behaviour {
 public:
  Repetition(std::uint32_t rounds, Action body) : rounds(rounds), body(std::move(body)) {}

  void begin(Node& node) override {
    roundsDone = 0;
    resting = false;
    if (rounds > 0) beginRound(node);
  }

  bool settle(Performance& performance) override {
    // With no rounds the body was never begun, so it must not be settled.
    if (rounds == 0) return true;
    while (!resting && body->settle(performance) && !performance.ended) {
      // With three rounds, the third one to finish returns here before a fourth can begin. Endless
      // rounds are not counted.
      if (rounds != endless && ++roundsDone == rounds) return true;
      // Endless rounds that take no time would never let the clock move on.
      resting = rounds == endless && !roundTookTime;
      beginRound(performance.node);
    }
    return false;
  }

  // While resting it sets no beat, so it does not hold back the actions beside it.
  Seconds untilNextBeat() const override { return resting ? Seconds::max() : body->untilNextBeat(); }

  void advance(Node& node, Seconds time) override {
    // Ends the rest without moving the body, which has already begun and runs at the next
    // `settle`. A bare closure repeated forever thus runs once for each `advance`.
    if (std::exchange(resting, false)) return;
    roundTookTime = true;
    body->advance(node, time);
  }

 private:
  void beginRound(Node& node) {
    roundTookTime = false;
    body->begin(node);
  }

  std::uint32_t rounds;
  Action body;
  std::uint32_t roundsDone = 0;
  bool roundTookTime = false;
  bool resting = false;
};

class Deferred final : public Behaviour {
 public:
  explicit Deferred(std::function<Action(Node&)> make) : make(std::move(make)) {}

  void begin(Node& node) override {
    // Made anew at each `begin`, so every round of a repetition gets an action that fits the
    // moment.
    made = make(node);
    made->begin(node);
  }
  // `make` may itself have stopped the run, and then nothing of the action it returned may happen.
  bool settle(Performance& performance) override { return !performance.ended && made->settle(performance); }
  Seconds untilNextBeat() const override { return made->untilNextBeat(); }
  void advance(Node& node, Seconds time) override { made->advance(node, time); }

 private:
  std::function<Action(Node&)> make;
  // An empty sequence holds the place until `begin`, as an `Action` cannot be built from nothing.
  Action made = sequence();
};

}  // namespace

std::unique_ptr<Behaviour> Action::calling(std::function<void(Node&)> closure) {
  return std::make_unique<Call>(std::move(closure));
}

Action sequenceOf(std::vector<Action> actions) {
  // A single action behaves the same without a sequence around it.
  if (actions.size() == 1) return std::move(actions.front());
  return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action groupOf(std::vector<Action> actions) { return Action(std::make_unique<Group>(std::move(actions))); }

Action repetitionOf(std::uint32_t rounds, Action body) {
  return Action(std::make_unique<Repetition>(rounds, std::move(body)));
}

Action deferred(std::function<Action(Node&)> make) { return Action(std::make_unique<Deferred>(std::move(make))); }

}  // namespace cookplay
