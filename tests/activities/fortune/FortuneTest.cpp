/*
 * Plays the seventh dish's steps from the butter to the eating, each test opening the game at the
 * step it needs. The fixture's helpers carry a single piece of butter or a single cookie and wait
 * for it to settle. The tests use them to try odd orders, early grabs and drops in the wrong
 * place, beside the normal course.
 */
#include "support/playthroughs/Fortune.h"

#include "support/DishTest.h"

namespace cookplay::fortune {
namespace {

class Fortune : public DishTest {
 protected:
  void addButter(int piece) {
    ASSERT_TRUE(player.drag(numbered("fc_p0_dish_piece_%d.png", piece), overMixingBowl()));
    player.wait(0.6s);
  }

  // Where the nth of these pictures lies. The cookies on the board are drawn below the middle of theirs.
  static Point spotOf(const std::string& picture, int n) {
    return Player::sprites(picture).at(n).box.centre() - Point{0, 24};
  }

  void layOnCup(int cookie) {
    ASSERT_TRUE(player.pickUp(spotOf(flatCookie, cookie)));
    // Glides instead of jumping, then waits for the picture to change and for the cookie to
    // settle, so that the next touch meets it at rest.
    player.glideTo(cupRim());
    player.lift();
    player.waitFor(cookieOnCup);
    player.wait(0.6s);
  }
};

TEST_F(Fortune, ButterGoesInInAnyOrderAndEachPieceOnlyOnce) {
  game.open(7, 1);
  addWaterAndSalt(player);
  player.wait(1s);
  // Noted while the piece is still there; once it is in the bowl, no picture is left to find the
  // place by.
  const Point lastPiece = Player::middleOf("fc_p0_dish_piece_6.png");
  addButter(6);
  EXPECT_FALSE(player.pickUp(lastPiece));
  EXPECT_FALSE(Player::sees("Common_hand.png"));

  // Dropped away from the bowl: the piece must return to the other four, and the hand that shows
  // what to do must come back.
  ASSERT_TRUE(player.drag("fc_p0_dish_piece_1.png", {800, 250}));
  player.wait(1s);
  EXPECT_EQ(Player::count(butterOnDish), 5);
  EXPECT_TRUE(Player::sees("Common_hand.png"));

  // Piece 6 is in already, so these five make six in the bowl.
  for (int piece = 1; piece <= 5; ++piece) addButter(piece);
  EXPECT_EQ(Player::count("fc_p1_bowlcheese.png"), 6);
  player.wait(2s);
  EXPECT_TRUE(player.pickUp("noddles_flour_tool_thumb.png"));
  EXPECT_TRUE(Player::sees("noddles_flour_tool_move.png"));
}

TEST_F(Fortune, TheSpoonCannotBeCaughtUntilItHasArrivedAndThenStirsEverythingIn) {
  game.open(7, 1);
  addWaterAndSalt(player);
  player.dragUntil(butterOnDish, overMixingBowl(), Player::seeing("noddles_flour_tool_thumb.png"));
  player.dragUntil("noddles_flour_tool_thumb.png", mixingBowl(), Player::seeing("noddle_bowlPoweder.png"));
  // The spoon has this picture only until it has arrived. The loop tries to catch it for as long
  // as the picture is there.
  player.waitFor("spoon_sidetool.png");
  while (Player::sees("spoon_sidetool.png")) ASSERT_FALSE(player.pickUp("spoon_sidetool.png"));

  stirDough(player);
  for (const char* ingredient :
       {"fc_p1_bowlcheese.png", "juice_*", "soupview_bowlWater.png", "noddle_bowlPoweder.png"}) {
    EXPECT_FALSE(Player::sees(ingredient)) << ingredient;
  }
}

TEST_F(Fortune, EachCookieEndsOnItsOwnPlaceOnTheTray) {
  game.open(7, 3);
  player.wait(3.5s);
  // A mixed order, so that a cookie's place on the tray must follow from its own number and not
  // from when it was folded.
  for (const int cookie : {4, 0, 5, 2, 3, 1}) {
    SCOPED_TRACE(cookie);
    layOnCup(cookie);
    EXPECT_FALSE(player.pickUp(flatCookie)) << "one at a time";
    foldOntoTray(player, cookie);
    EXPECT_EQ(Player::sprites(cookieOnTray).at(cookie).opacity, opaque);
    player.wait(0.6s);
  }
  player.waitUntilStepDone();
  EXPECT_FALSE(Player::sees("fc_p0_board.png"));
  EXPECT_FALSE(Player::sees("fc_p3_cup_bowl_back.png"));
}

TEST_F(Fortune, ADoubleTapOnlyFoldsAndADroppedCookieStaysFolded) {
  game.open(7, 3);
  player.wait(3.5s);
  layOnCup(0);
  player.tap(cupRim());
  // The second touch comes right after the fold and must not pick the cookie up. Half a second
  // later it can be dragged.
  EXPECT_FALSE(player.pickUp(cupRim()));

  player.wait(0.5s);
  // Let go away from the tray. The cookie is out of sight at first and is back on the cup 0.6 s
  // later, still folded.
  ASSERT_TRUE(player.drag(foldedOnCup, {300, 200}));
  EXPECT_FALSE(Player::sees(foldedOnCup));
  player.wait(0.6s);
  EXPECT_TRUE(Player::sees(foldedOnCup));
  EXPECT_FALSE(Player::sees(cookieOnCup));
}

TEST_F(Fortune, TheOvenIsWorkedInOrderAndNothingBurns) {
  game.open(7, 4);
  player.wait(2s);
  // With nothing in the oven, neither the switch nor the door may answer.
  player.tap(switchOff);
  player.tap(openDoorHandle());
  EXPECT_TRUE(Player::sees(switchOff) && Player::sees(openDoor));

  loadOven(player);
  player.wait(1s);
  // The pictures show the present state: tapping the one for off switches the oven on, and tapping
  // `switchOn` below switches it off.
  player.tap(switchOff);
  EXPECT_NEAR(secondsUntil(hearing("oven_ready.mp3")), 11.01, 2 * twoFrames);

  // A minute past the bell, the six cookies must look as baked as before.
  player.wait(60s);
  player.tap(doorWindow());
  EXPECT_TRUE(Player::sees(shutDoor)) << "the oven is still on";
  EXPECT_EQ(Player::count(bakedCookie), 6);
  EXPECT_FALSE(Player::sees("fc_p4_tray_FortuneCookie_1.png"));
  EXPECT_FALSE(Player::sees("p1_coin_prog.png"));

  player.tap(switchOn);
  player.wait(1s);
  player.tap(doorWindow());
  EXPECT_NEAR(secondsUntil(Player::isStepDone), 2.5, 2 * twoFrames);
  EXPECT_NEAR(distance(Player::middleOf("fc_p4_tray.png"), {820, 265}), 0, 0.01);
  EXPECT_TRUE(Player::sees(shutDoor));
}

TEST_F(Fortune, TheSixthBiteEndsTheLastLevelAndTheFirstComesNext) {
  game.open(7, 5);
  player.wait(2s);
  for (int bite = 0; bite < 6; ++bite) {
    // Checked before each bite, so the ending cannot have begun after five or fewer.
    EXPECT_EQ(player.heard("ending particle.mp3"), 0);
    ASSERT_TRUE(player.drag(bakedCookie, eaterMouth()));
    EXPECT_FALSE(player.pickUp(bakedCookie)) << "the panda's mouth is full";
    // Time for the mouth to empty; the next drag would fail without it.
    player.wait(2.4s);
  }
  EXPECT_EQ(player.heard("eating.mp3"), 6);

  player.waitUntilStepDone();
  player.tap("next-btn_New_tovin.png");
  // After level 7 the flow wraps round to level 1, by way of the loading screen.
  player.waitUntil("the loading screen", [&] { return game.screenName() == "NewLodingScreen"; });
  player.waitUntil("the noodles", [&] { return game.screenName() == "NoddlesView"; });
}

}  // namespace
}  // namespace cookplay::fortune
