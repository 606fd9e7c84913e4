/*
 * Checks the timing rules of actions and schedules: sequences, groups, repetitions, tweens,
 * closures and what happens when a node is stopped or removed midway. A test starts actions on a
 * sprite or on the scene, moves time on by single frames or longer stretches, and compares the
 * sprite's state or the notes that closures left. Frame lengths are chosen so that ends fall
 * inside a frame, where lost time or a wrong order would show.
 */
#include "engine/EngineFixture.h"

namespace cookplay {
namespace {

class ActionTest : public EngineFixture {
 protected:
  Sprite* node = scene->add<Sprite>({}, "square.png");
};

TEST_F(ActionTest, CountsAsRunningAtOnceAlsoOnAHiddenNode) {
  node->setVisible(false);
  node->run(wait(0.1s));
  node->schedule(1s, [] {});
  // The schedule is not counted as an action.
  EXPECT_EQ(node->runningActions(), 1);
  frame(0.1s);
  EXPECT_EQ(node->runningActions(), 0);
}

TEST_F(ActionTest, EndsExactlyOnItsTargetWhateverTheEaseAndDuration) {
  for (const Ease ease : {Ease::Linear, Ease::BackIn, Ease::BackOut, Ease::BackInOut, Ease::ElasticInOut}) {
    for (const Seconds duration : {0.0s, 0.001s, 0.33s}) {
      // Crooked start values make rounding errors likely, so the exact comparisons below would
      // catch a tween that only comes close to its target.
      auto* sprite = scene->add<Sprite>({.at = {1000.7, -3.3}, .scale = 0.3, .rotation = 10.1}, "square.png");
      sprite->run(together(moveTo(duration, {0.1, 0.7}, ease),
                           scaleTo(duration, {1.1, 0}, ease),
                           rotateTo(duration, 725.3, ease),
                           fadeTo(duration, 7),
                           tintTo(duration, {1, 2, 3})));
      pass(0.35s, 0.007s);
      EXPECT_EQ(sprite->position(), (Point{0.1, 0.7}));
      EXPECT_EQ(sprite->scale(), Scale(1.1, 0));
      EXPECT_EQ(sprite->rotation(), 725.3);
      EXPECT_EQ(sprite->color(), (Color{1, 2, 3, 7}));
    }
  }
}

TEST_F(ActionTest, ReadsItsStartWhenItBeginsAndGetsTheLeftoverTime) {
  node->run(wait(0.03s), placeAt({100, 0}), moveTo(0.1s, {200, 0}), note("arrived"));
  // The wait uses 0.03 s of this frame and the move gets the other 0.05 s, half its duration. It
  // starts from x = 100, where placeAt has just put the node, and so reaches 150.
  frame(0.08s);
  EXPECT_THAT(node->position(), isNear({150, 0}));
  frame(0.05s);
  EXPECT_THAT(notes, ElementsAre("arrived"));
}

// This is how stirring is throttled: the round must be counted before the gate opens again.
TEST_F(ActionTest, ClosureComesBeforeASlightlyLongerWaitEndsAtAnyFrameRate) {
  for (const Seconds step : {frameTime, Seconds{1.0 / 144}, Seconds{0.033}, Seconds{0.1}}) {
    scene->run(wait(1.41s), note("gate"));
    // Seven pictures last 1.4 s, just short of the gate's 1.41 s. With frames of 0.033 s both ends
    // fall between 1.386 and 1.419, in one frame, and the order must still hold although the gate
    // was started first.
    node->run(animate(0.2s, std::vector<std::string>(7, "wide.png")), note("round"));
    while (scene->isRunning()) frame(step);
    EXPECT_THAT(takeNotes(), ElementsAre("round", "gate")) << step.count();
  }
}

TEST_F(ActionTest, GroupLastsAsLongAsItsLongestAndRunsItsClosureOnceAtTheStart) {
  node->run(together(wait(0.1s), wait(0.3s), note("start")), note("end"));
  frame(0.1s);
  EXPECT_THAT(takeNotes(), ElementsAre("start"));
  frame(0.1s);
  EXPECT_THAT(notes, IsEmpty());
  frame(0.1s);
  EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(ActionTest, MovesAndJumpsAddUpButOfOtherTweensTheLastWins) {
  node->run(moveTo(1s, {100, 0}));
  node->run(jumpBy(1s, {20, 0}, 50));
  node->run(scaleTo(1s, 3));
  node->run(scaleTo(0.5s, 0));
  pass(0.5s);
  // Half the move gives 50 and half the jump 10, at the jump's full height of 50. The later
  // scaling wins while it lasts; afterwards the first one carries on to 3.
  EXPECT_THAT(node->position(), isNear({60, 50}));
  EXPECT_EQ(node->scale(), Scale(0));
  pass(0.5s);
  EXPECT_THAT(node->position(), isNear({120, 0}));
  EXPECT_EQ(node->scale(), Scale(3));
}

TEST_F(ActionTest, RepetitionsCountTheirRoundsAndNeverHangTheFrame) {
  // The rounds need 3 x 2 x 0.01 = 0.06 s and so fit in one frame, with 6 steps to the right and 3
  // turns of 200.
  node->run(repeat(0, note("never")), repeat(3, repeat(2, moveBy(0.01s, {1, 0})), rotateBy(0s, 200)), note("done"));
  // This loop takes no time at all, so it has to give way within the frame and yet count as
  // running.
  scene->run(forever([] {}));
  frame(0.1s);
  EXPECT_THAT(node->position(), isNear({6, 0}));
  EXPECT_EQ(node->rotation(), 600);
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_TRUE(scene->isRunning());
}

TEST_F(ActionTest, ClosureThatStopsItsNodeDropsTheRestButNotWhatItStarts) {
  const auto startOver = [this] {
    // Drops the rest of this loop and the node's other action. The action started next and the
    // schedule are untouched.
    node->stopAllActions();
    node->run(wait(0.02s), note("new"));
  };
  node->run(forever(wait(0.01s), together(startOver, note("beside")), note("after")));
  node->run(wait(0.01s), note("other"));
  node->scheduleOnce(0.05s, note("schedule"));
  frame(0.1s);
  EXPECT_THAT(notes, ElementsAre("new", "schedule"));
  EXPECT_FALSE(node->isRunning());
}

TEST_F(ActionTest, DeferredActionThatStopsItsNodeIsDroppedToo) {
  const auto stopping = [this] {
    // The action is made only when its turn comes. Since making it stops the node, the result must
    // not run, whether it stands first or after a wait.
    return deferred([this](Node&) {
      node->stopAllActions();
      return Action(note("made"));
    });
  };
  node->run(stopping());
  frame();
  node->run(wait(0s), stopping());
  frame();
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(ActionTest, ClosureMayRemoveItsOwnNodeAndLeaveTheScene) {
  node->run(removeSelf(), note("removed"));
  // The old scene finishes its frame, so the next closure still runs, but the wait after it never
  // ends. The sprite's own second note is lost with the sprite.
  scene->run([this] { game->scenes().replace(std::make_unique<Scene>()); },
             note("same frame"),
             wait(0.05s),
             note("replaced"));
  pass(0.1s);
  EXPECT_THAT(notes, ElementsAre("same frame"));
}

TEST_F(ActionTest, AnimationResizesTheSpriteAndStaysOnItsLastFrame) {
  EXPECT_THAT(frames("a%d.png", 3, 1), ElementsAre("a3.png", "a2.png", "a1.png"));
  node->run(animate(0.1s, {"square.png", "wide.png"}));
  frame(0.09s);
  EXPECT_EQ(node->pictureName(), "square.png");
  pass(1s);
  EXPECT_EQ(node->box(), Rect::around({}, {200, 50}));
}

TEST_F(ActionTest, IntervalScheduleCarriesItsRemainderAndCatchesUp) {
  const RunId ticking = node->schedule(0.03s, note("tick"));
  frame(0.1s);
  // Three ticks take 0.09 s and 0.01 s is carried over. That is how 3 s come to exactly 100 ticks.
  EXPECT_EQ(notes.size(), 3);
  pass(2.9s);
  EXPECT_EQ(notes.size(), 100);
  node->stop(ticking);
  pass(1s);
  EXPECT_EQ(notes.size(), 100);
}

TEST_F(ActionTest, OneShotScheduleMayScheduleItselfAgain) {
  int calls = 0;
  const Closure again = [&] {
    // Clears the schedules from inside one of them; the one set on the next line must survive. The
    // fourth call sets none, which ends the chain.
    node->unscheduleAll();
    if (++calls < 4) node->scheduleOnce(0.25s, again);
  };
  node->scheduleOnce(0.25s, again);
  pass(0.9s, 0.1s);
  EXPECT_EQ(calls, 3);
  pass(2s);
  EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace cookplay
