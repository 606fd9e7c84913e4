/*
 * Plays four steps of one dish through simulated touches and checks what can then be seen and
 * heard. A test opens its step, lets shared playthrough helpers bring it to the moment of
 * interest, and then guides the finger itself. Amounts are read from picture widths, progress from
 * picture names, positions and counted sounds. Waits matter throughout, since many checks hold
 * only before or after something has come to rest.
 */
#include "state/Sounds.h"
#include "support/DishTest.h"
#include "support/playthroughs/SpringRolls.h"

namespace cookplay::springroll {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* fillingOnDish = "p1_srv_small_dish_masala.png";

// These are the step numbers handed to game.open. Steps count from 0, so Filling is the second
// step of the dish.
enum Part { Filling = 1, Wrapping, Frying, Eating };

class SpringRolls : public DishTest {
 protected:
  void open(Part part) { game.open(5, part); }

  // Success is judged by the pick sound; the result of pickUp itself is dropped.
  void holdSpoon() {
    player.keepTrying("the spoon in hand", hearing(sfx::pick), [&] { player.pickUp(servingSpoon); });
  }

  // To where the first fold can be made.
  void prepareWrapper() {
    open(Wrapping);
    spreadWrapper(player);
    fillWrapper(player);
    player.wait(2s);
  }

  // The way is an offset from the start, not an end point, and it is covered in a single move.
  void swipe(Point from, Point way) {
    player.press(from);
    player.move(from + way);
    player.lift();
  }

  static double widthOf(const std::string& picture) { return Player::sprites(picture).at(0).box.size.width; }
};

TEST_F(SpringRolls, TheFillingIsServedInTwoScoops) {
  open(Filling);
  cookFilling(player);
  // Taken before any scoop, as the measure for the half that must be left later.
  const double wholeMix = widthOf("p1_srv_ani_mix_10.png");
  EXPECT_FALSE(Player::sees("potato_kadai_oil.png"));

  // The finger stays down from here to the first lift, so the visit to the dish with an empty
  // spoon and the real scoop belong to one hold.
  holdSpoon();
  player.glideTo(spoonOverDish());
  EXPECT_EQ(player.heard("piecePlaced.mp3"), 0) << "an empty spoon serves nothing";

  // It scoops once however long it stays in the wok, and follows the same finger on to the dish.
  player.circle(spoonBowlAt({343, 438}), {20, 20}, 2s);
  // Two seconds of circling give many moves, yet exactly one half may be gone.
  EXPECT_DOUBLE_EQ(widthOf("p1_srv_ani_mix_10.png"), wholeMix / 2);
  player.glideTo(spoonOverDish());
  player.lift();
  player.wait(1s);
  const double oneScoop = widthOf(fillingOnDish);
  EXPECT_FALSE(Player::isStepDone());

  // Let go on the way, it keeps its load.
  holdSpoon();
  player.circle(spoonBowlAt({343, 438}), {20, 20}, 1s);
  player.lift();
  player.wait(1s);
  EXPECT_TRUE(Player::sees(fillingOnSpoon));
  // The second load is the one kept from the hold before. Serving it doubles the filling on the
  // dish and leaves no mix in the wok.
  player.dragUntil(servingSpoon, spoonOverDish(), Player::isStepDone);
  EXPECT_DOUBLE_EQ(widthOf(fillingOnDish), 2 * oneScoop);
  EXPECT_FALSE(Player::sees("p1_srv_ani_mix_10.png"));
}

TEST_F(SpringRolls, TheSpoonWorksOnceAtEachHitThoughTheFingerGoesOnMoving) {
  open(Wrapping);
  spreadWrapper(player);
  // Spreading the wrapper may already have sparkled, so only the difference counts.
  const int burstsBefore = player.heard(sfx::sparkle);
  for (const Point stop : {spoonOverDish(), spoonBowlAt({299, 355})}) {
    holdSpoon();
    player.circle(stop, {5, 5}, 1s);
    player.lift();
  }
  // One sparkle for each of the two stops, however many moves each circle made.
  EXPECT_EQ(player.heard(sfx::sparkle), burstsBefore + 2);
  EXPECT_EQ(player.heard("puzzlePut.mp3"), 1);

  foldWrapper(player, 7);
  player.wait(1s);
  EXPECT_EQ(Player::middleOf(smallDish), (Point{660, 530}));
}

// All swipes act on the same wrapper, so foldsAfter is a running total and the order of the cases
// matters. A swipe that must fail repeats the total before it.
TEST_F(SpringRolls, AFoldNeedsTheRightStartAndALongEnoughSwipe) {
  struct Swipe {
    const char* what;
    Point from;
    Point way;
    int foldsAfter;
  };
  prepareWrapper();
  for (const auto& [what, from, way, foldsAfter] : {
           // Around {293, 241}, a start 31 to the right or 31 below is refused, while 30 right and
           // 30 up is taken. The first fold needs more than 100 upward. The left side must end
           // beyond x = 100: 123 - 23 = 100 makes no fold, 123 - 22 = 101 does. The last swipe is
           // 300 long and still adds just one.
           Swipe{"begins too far aside", {324, 241}, {0, 150}, 0},
           Swipe{"begins too low", {293, 210}, {0, 150}, 0},
           Swipe{"exactly 100 up", {293, 241}, {0, 100}, 0},
           Swipe{"sideways", {293, 241}, {150, 0}, 0},
           Swipe{"101 up, from the edge of reach", {323, 271}, {0, 101}, 1},
           Swipe{"the right side folds at any move", {451, 405}, {1, 0}, 2},
           Swipe{"the left side, into the margin", {123, 405}, {-23, 0}, 2},
           Swipe{"the left side, short of the margin", {123, 405}, {-22, 0}, 3},
           Swipe{"one touch makes one fold", {299, 319}, {0, 300}, 4},
       }) {
    swipe(from, way);
    EXPECT_TRUE(Player::sees(foldedWrapper(foldsAfter))) << what;
  }
}

TEST_F(SpringRolls, TheRollCannotBePickedBeforeItShows) {
  prepareWrapper();
  foldWrapper(player, 6);
  // The seventh fold is made by hand, so that the first attempt to pick the roll follows it
  // without a pause.
  swipe({296, 479}, {0, 120});
  EXPECT_FALSE(player.pickUp(Point{295, 410}));
  player.wait(0.5s);
  EXPECT_TRUE(player.pickUp(Point{295, 410}));
}

TEST_F(SpringRolls, TheNextWrapperComesAfterAVisitToTheExitPopup) {
  prepareWrapper();
  foldWrapper(player, 7);
  plateRoll(player);
  // The popup must come after the roll has landed, or the roll would not count as made before the
  // visit.
  player.waitUntil("the roll to land", hearing(sfx::sparkle));
  player.interrupt(Interruption::ExitPopup);

  // The dish brings filling and no rolls, and later shows the roll that was made before.
  spreadWrapper(player);
  player.wait(1s);
  EXPECT_TRUE(Player::sees(fillingOnDish));
  EXPECT_EQ(Player::count(rawRoll), 0);
  EXPECT_EQ(Player::middleOf(servingSpoon), (Point{760, 385}));
  fillWrapper(player);
  foldWrapper(player, 7);
  player.wait(1s);
  EXPECT_FALSE(Player::sees(fillingOnDish));
  // One roll was plated before the popup, the other has just been folded and not yet plated.
  EXPECT_EQ(Player::count(rawRoll), 2);
}

TEST_F(SpringRolls, FryingKeepsItsTimesAndNeverBurns) {
  open(Frying);
  tipRollsIn(player);
  player.waitUntil("the sizzling", hearing(sfx::frying));
  EXPECT_EQ(Player::count(rawRoll), 3);
  // Both times run from the start of the sizzling. The first wait uses up 8 seconds, so the next
  // one expects only the remaining 7.05.
  EXPECT_NEAR(secondsUntil(Player::seeing(friedRoll)), 8, twoFrames);
  EXPECT_EQ(Player::middleOf("p1_coin_prog.png"), (Point{610, 720}));
  EXPECT_NEAR(secondsUntil(hearing(sfx::slide)), 15.05 - 8, twoFrames);

  // Far longer than the frying takes: the rolls must keep their fried picture and the sizzling
  // must go on until they are lifted out.
  player.wait(120s);
  EXPECT_FALSE(Player::sees("p1_coin_prog.png"));
  EXPECT_EQ(Player::count(friedRoll), 3);
  EXPECT_THAT(game.platform.audibleLoops(), ElementsAre(sfx::frying));

  liftRollsOut(player);
  EXPECT_THAT(game.platform.audibleLoops(), IsEmpty());
  EXPECT_EQ(Player::count(friedRoll), 3);
  for (const Sighting& roll : Player::findAll(friedRoll)) {
    EXPECT_TRUE(Player::find(smallDish).box.contains(roll.box.centre()));
  }
}

TEST_F(SpringRolls, ThreeSpoonfulsAreNotEnough) {
  open(Eating);
  drinkSoup(player, 3);
  eatRolls(player);
  player.wait(10s);
  EXPECT_FALSE(Player::isStepDone());

  // The fourth spoonful completes the step although the rolls were finished first, so soup and
  // rolls may be taken in either order.
  drinkSoup(player, 1);
  player.waitUntilStepDone();
  EXPECT_FALSE(player.pickUp("eattingview_rv_p6_soup_spoon.png"));
  EXPECT_EQ(player.heard("ending particle.mp3"), 1);
}

TEST_F(SpringRolls, TheSoupRunsOutAtSixScoopsAndTheLastRollEndsTheMeal) {
  open(Eating);
  drinkSoup(player, 6);
  // At six scoops the soup's sprite still exists but its box is empty, and two more scoops must
  // leave that box as it is.
  const Rect dregs = Player::sprites("eattingview_rv_p6_soup.png").at(0).box;
  EXPECT_TRUE(dregs.isEmpty());
  drinkSoup(player, 2);
  EXPECT_EQ(Player::sprites("eattingview_rv_p6_soup.png").at(0).box, dregs);
  EXPECT_FALSE(Player::isStepDone());

  eatRolls(player);
  player.waitUntilStepDone();
  EXPECT_EQ(player.heard("ending particle.mp3"), 1);
}

TEST_F(SpringRolls, EachRollIsPickedByItsMiddleAndForgetsItsDipWhenPutBack) {
  open(Eating);
  player.wait(3s);
  // The list is made once, before any roll is touched, so each box stays the roll's resting place
  // for the whole loop.
  for (const Sighting& roll : Player::findAll(servedRoll)) {
    const bool isWhole = roll.image == "srv_p4_chinese_roll2.png";
    const std::string stick = isWhole ? "srv_p4_roll_stick_n2" : "srv_p4_roll_stick_n1";
    // The second round with the same roll is what shows that the dip is forgotten: the plain stick
    // must be seen again before the next sauce is reached.
    for (const int sauce : {1, 3}) {
      ASSERT_TRUE(player.pickUp(roll.box.centre()));
      EXPECT_TRUE(Player::sees(stick + ".png"));
      for (const Sighting& other : Player::findAll(servedRoll)) EXPECT_NE(other.box, roll.box);
      player.move(sauceBowl(sauce));
      EXPECT_TRUE(Player::sees(stick + "_" + std::to_string(sauce) + ".png"));
      player.lift();
      // Gives the roll time to get back to its place before it is picked there again.
      player.wait(0.6s);
    }
  }
  EXPECT_EQ(Player::count(servedRoll), 6);
}

}  // namespace
}  // namespace cookplay::springroll
