/*
 * Feeds touches and keys to the engine and reads from the listeners' notes who got them, in which
 * order and in which frame. Listeners have no bounds of their own here, so what decides is their
 * place in the tree, their claim and whether input is on.
 */
#include "engine/EngineFixture.h"

namespace cookplay {
namespace {

using InputTest = EngineFixture;

TEST_F(InputTest, TouchGoesTopmostFirstUntilItIsSwallowed) {
  // The touch goes against the drawing order: z 3, then the child that lies over its parent, then
  // z 1. Ignoring gets the down but no more, claiming lets the touch go on, and swallowing keeps
  // it from "buried".
  scene->add<Listener>({.z = 3}, notes, "ignorer", TouchClaim::Ignore);
  scene->add<Listener>({.z = 0}, notes, "buried");
  scene->add<Listener>({.z = 1}, notes, "swallower", TouchClaim::Swallow)->add<Listener>({}, notes, "child");
  down({1, 0});
  move({2, 0});
  up({3, 0});
  EXPECT_THAT(notes,
              ElementsAre("ignorer down 1",
                          "child down 1",
                          "swallower down 1",
                          "child move 2",
                          "swallower move 2",
                          "child up 3",
                          "swallower up 3"));
}

TEST_F(InputTest, FrameTakesOneMoveAtMostAndNoSecondFinger) {
  scene->add<Listener>({}, notes, "it");
  // No finger is down yet, so this move must go unnoticed.
  game->touchMove({0, 0});
  for (const double start : {100, 200}) {
    game->touchDown({start, 0});
    game->touchDown({999, 0});
    for (int step = 1; step <= 16; ++step) game->touchMove({start + step, 0});
    game->touchUp({start + 16, 0});
  }
  frame();
  // Sixteen moves shrink to the last, at 116. The frame goes on to the second down, but the move
  // after it has to wait because this frame has had its move.
  EXPECT_THAT(takeNotes(), ElementsAre("it down 100", "it move 116", "it up 116", "it down 200"));
  frame();
  EXPECT_THAT(notes, ElementsAre("it move 216", "it up 216"));
}

TEST_F(InputTest, PauseEndsTheTouchStopsTimeAndDropsInput) {
  scene->add<Listener>({}, notes, "it")->run(wait(0.5s), note("action"));
  down({1, 0});
  // The pause ends the touch where it last was, hence "it up 2".
  move({2, 0});
  game->stopFrames();
  down({3, 0});
  game->releaseKey(Key::Back);
  // Twice the action's wait, yet it must not run. The frames outside the pause add up to far less
  // than 0.5 s.
  pass(1s);
  game->startFrames();
  move({4, 0});
  up({4, 0});
  game->releaseKey(Key::Back);
  frame();
  EXPECT_THAT(notes, ElementsAre("it down 1", "it move 2", "it up 2", "it key 6"));
}

TEST_F(InputTest, TouchThatBeganWhileInputWasOffReachesNobody) {
  scene->add<Listener>({}, notes, "it")->onDown = [this] { game->setInputEnabled(false); };
  down({1, 0});
  up({1, 0});
  down({2, 0});
  // Input is back on, but the down at 2 was never delivered, so its move and up must not be
  // either.
  game->setInputEnabled(true);
  move({3, 0});
  up({3, 0});
  EXPECT_THAT(notes, ElementsAre("it down 1"));
}

}  // namespace
}  // namespace cookplay
