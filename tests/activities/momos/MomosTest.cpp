/*
 * Covers three steps of dish 3: filling and folding wrappers, cooking on the stove, and eating
 * from a stick with sauce. Each step has its own fixture, which for cooking and eating also opens
 * the step. The cooking tests circle one chain of events: a liquid is poured, the momos cook, and
 * the switch has to be used after they are done and before they burn, or the step begins again.
 * The liquid chosen there decides the pictures seen in the eating step.
 */
#include "support/playthroughs/Momos.h"

#include "support/DishTest.h"

namespace cookplay::momos {
namespace {

constexpr const char* pale = "momos_complete1.png";
constexpr const char* fried = "momos_complete2.png";
constexpr const char* burnt = "momos_complete3.png";
constexpr const char* hand = "Common_hand.png";
constexpr const char* panTool = "momos_frypenTool.png";

class MomoFilling : public DishTest {};

TEST_F(MomoFilling, AWrapperFoldsOnlyOnceItIsFilledAndTakesOneSpoonful) {
  constexpr Point topWrapper{281, 354};
  game.open(3, 2);
  player.wait(2.1s);
  ASSERT_TRUE(player.drag("Momos_Bowl.png", {600, 300}));
  EXPECT_FALSE(Player::sees("momos_Spoone.png"));
  // An empty wrapper that is tapped stays open, so all 6 are still there.
  player.tap(topWrapper);
  EXPECT_EQ(Player::count("Momo_Roll.png"), 6);

  ASSERT_TRUE(player.drag("Momos_Bowl.png", topWrapper));
  player.waitFor("Momo_Veg.png");
  EXPECT_FALSE(player.pickUp("Momos_Bowl.png"));

  player.tap(topWrapper);
  player.wait(0.8s);
  EXPECT_EQ(Player::count("Momo_Roll.png"), 5);
  EXPECT_FALSE(Player::sees("Momo_Veg.png"));
  ASSERT_EQ(Player::count(pale), 1);
  EXPECT_LT(distance(Player::middleOf(pale), {713, 541}), 0.01);
}

class MomoCooking : public DishTest {
 protected:
  void SetUp() override { game.open(3, 3); }

  bool switchesOff() {
    // Made before the tap, so that the click falls within what the condition listens for.
    const Condition clicked = hearing("switch off.mp3");
    player.tap(stoveSwitch);
    return clicked();
  }
};

TEST_F(MomoCooking, TheLiquidThatIsPouredDecidesWhatIsServedAndEaten) {
  const struct {
    const char* putBack;
    const char* poured;
    const char* served;
    const char* onStick;
  } cases[] = {{oil, water, pale, "momos_stickuse_1.png"}, {water, oil, fried, "momos_stickuse_2.png"}};

  for (const auto& [putBack, poured, served, onStick] : cases) {
    SCOPED_TRACE(poured);
    game.open(3, 3);
    player.wait(2.1s);
    // The other liquid is lifted and let go without being poured, to show that picking it up does
    // not settle the choice.
    ASSERT_TRUE(player.drag(putBack, {800, 300}));
    cook(player, poured);
    EXPECT_EQ(Player::count(served), 6);

    player.tap("SettingItem_next.png");
    player.waitFor("eattingview_bg.png");
    player.wait(2.1s);
    EXPECT_EQ(Player::count(served), 6);
    ASSERT_TRUE(player.pickUp(served));
    EXPECT_TRUE(Player::sees(onStick));
  }
}

TEST_F(MomoCooking, TheSwitchWaitsForTheLiquidAndThenForTheMomosToBeDone) {
  player.wait(2.1s);
  player.tap(stoveSwitch);
  EXPECT_EQ(player.heard("switch on.mp3"), 0);

  startCooking(player, oil);
  player.wait(4.5s);
  EXPECT_FALSE(switchesOff());
  EXPECT_EQ(Player::count(pale), 6);

  player.waitFor(fried);
  // Just inside the limit: the switch still works 6.9 s after the momos are fried, and the next
  // test finds it dead at 7.1 s.
  player.wait(6.9s);
  ASSERT_TRUE(switchesOff());
  EXPECT_NEAR(secondsUntil(Player::isStepDone), 5, twoFrames);
  EXPECT_EQ(Player::count(fried), 6);
}

TEST_F(MomoCooking, MomosLeftOnTheHeatBurnAndTheStepStartsAgain) {
  startCooking(player, oil);
  player.waitFor(fried);
  player.wait(7.1s);
  EXPECT_FALSE(switchesOff());
  player.waitFor(burnt);
  EXPECT_EQ(Player::count(burnt), 6);
  EXPECT_NEAR(secondsUntil(Player::notSeeing(burnt)), 0.5, twoFrames);

  cook(player, water);
  EXPECT_EQ(Player::count(pale), 6);
}

TEST_F(MomoCooking, TimeUnderAnOverlayDoesNotBurnThem) {
  startCooking(player, oil);
  player.waitFor(fried);
  player.tap("PLA_Sc_game_btn_tovin.png");
  // 30 s is far beyond the 7 s or so that fried momos last, so they survive only if the cooking
  // stands still meanwhile.
  player.wait(30s);
  player.tap("close_btn_New_tovin.png");
  player.waitFor(fried);
  player.wait(1s);
  EXPECT_TRUE(switchesOff());
}

TEST_F(MomoCooking, TheExitPopupCannotSwallowTheRestart) {
  // The popup opens 0.4 s after the tap, so one of these delays makes it fall in the frame of the restart.
  for (int frames = 2; frames <= 8; ++frames) {
    SCOPED_TRACE(frames);
    game.open(3, 3);
    startCooking(player, oil);
    player.waitFor(burnt);
    player.wait(frames * Game::frameTime);
    player.tap("SettingItem2.png");
    player.wait(2s);
    // Depending on the delay, the popup may or may not have opened, and an open one has to be
    // closed before going on.
    if (Player::sees("Exit_btn_no_New_tovin.png")) player.tap("Exit_btn_no_New_tovin.png");
    EXPECT_NO_THROW(player.waitFor(oil));
  }
}

TEST_F(MomoCooking, TheSlottedSpoonNeitherStopsTheHintNorBlocksTheSwitch) {
  startCooking(player, water);
  player.waitFor(hand);
  ASSERT_TRUE(player.pickUp(panTool));
  player.move({400, 650});
  // The tool hangs 80 left of and 120 below the finger.
  EXPECT_EQ(Player::middleOf(panTool), (Point{320, 530}));
  player.lift();
  EXPECT_TRUE(Player::sees(hand));
  EXPECT_TRUE(switchesOff());
  EXPECT_FALSE(Player::sees(panTool));
}

class MomoEating : public DishTest {
 protected:
  static constexpr Point firstMomo{463, 251};
  static constexpr Point thirdMomo{296, 221};

  void SetUp() override {
    game.open(3, 4);
    player.wait(2.5s);
  }

  static int coats(int sauce) { return Player::count(numbered("momos_sticksauceuse_%d.png", sauce)); }

  void dipAndPutBack(Point momo, int sauce) {
    ASSERT_TRUE(player.pickUp(momo));
    player.move(sauceBowl(sauce));
    player.lift();
    player.wait(0.4s);
  }
};

TEST_F(MomoEating, AMomoThatIsPutBackRemembersItsOwnSauce) {
  dipAndPutBack(firstMomo, 1);
  dipAndPutBack(thirdMomo, 2);
  EXPECT_EQ(coats(1), 1);
  EXPECT_EQ(coats(2), 1);

  ASSERT_TRUE(player.pickUp(firstMomo));
  EXPECT_EQ(coats(1), 1);
  // Dipping into the same sauce again is heard but keeps the coat; another sauce replaces it. The
  // held momo then matches the third one, which gives two coats of sauce 2.
  player.move(sauceBowl(1));
  EXPECT_EQ(player.heard("sauceapply11.mp3"), 2);
  player.move(sauceBowl(2));
  EXPECT_EQ(player.heard("sauceapply11.mp3"), 3);
  EXPECT_EQ(coats(1), 0);
  EXPECT_EQ(coats(2), 2);
}

TEST_F(MomoEating, TheBiteShowsTheSauceAndHoldsUpTheNextMomo) {
  dipAndPutBack(firstMomo, 3);
  ASSERT_TRUE(player.pickUp(firstMomo));
  player.move(eaterMouth());
  player.lift();
  secondsUntil(hearing("eating.mp3"));
  ASSERT_EQ(coats(3), 1);
  EXPECT_LT(distance(Player::middleOf("momos_sticksauceuse_3.png"), eaterMouth()), 10);

  player.wait(2s);
  // The next momo is refused 2 s after the bite and allowed at 2.1 s.
  EXPECT_FALSE(player.pickUp(thirdMomo));
  player.wait(0.1s);
  ASSERT_TRUE(player.pickUp(thirdMomo));
  EXPECT_FALSE(Player::sees("momos_sticksauceuse_?.png"));
}

}  // namespace
}  // namespace cookplay::momos
