/*
 * Follows the soup dish from batter through the wok to the bowl, with one fixture for each step.
 * The wok step is a long chain, so fillWok, stirWok and cookUntilSalt run through its early parts
 * in order: vegetables, stirring, soy sauce, then spices. Stirring is checked by the sequence of
 * pictures, pouring by sounds and sizes, and eating by counting gulps. Gestures that may be
 * refused while something is still moving are repeated with keepTrying until their effect shows.
 */
#include "engine/AssetFolder.h"
#include "engine/Tweens.h"
#include "state/Layout.h"
#include "support/DishTest.h"
#include "support/playthroughs/Soup.h"
#include "support/playthroughs/Wok.h"

namespace cookplay::soup {
namespace {

constexpr int level = 4;
constexpr const char* hand = "Common_hand.png";
constexpr const char* homeButton = "SettingItem2.png";
constexpr const char* mix = "p1_kadai_ani_mix_*.png";

double widthOf(const std::string& picture) { return Player::sprites(picture).at(0).box.size.width; }

using SoupBatter = DishTest;

TEST_F(SoupBatter, OneTapWhisksItSmooth) {
  game.open(level, 0);
  player.dragUntil("water_Thumb_Jug.png", mixingBowl(), Player::seeing("soupview_bowlWater.png"));
  player.dragUntil("soupview_flourtool.png", mixingBowl(), Player::seeing("soupview_bowlflour.png"));
  player.waitFor("noddle_bowl_arrow_ani?.png");
  player.wait(0.1s);

  player.tap("soupview_sidetool1.png");
  EXPECT_FALSE(Player::sees("noddle_bowl_arrow_ani?.png"));
  EXPECT_FALSE(player.pickUp("soupview_sidetool1.png"));
  // The tap and the refused pick-up have used up a little of the 6.9 s before the measuring
  // starts.
  EXPECT_NEAR(secondsUntil(Player::isStepDone), 6.9 - 2 * twoFrames, twoFrames);
  EXPECT_EQ(player.heard("yogurt.mp3"), 4);
  EXPECT_TRUE(Player::sees("soupview_bowlmixani5.png"));
  EXPECT_FALSE(Player::sees("soupview_bowlWater.png") || Player::sees("soupview_bowlflour.png"));
}

class SoupWok : public DishTest {
 protected:
  // The base class is built first, so the game is ready to be opened here.
  SoupWok() { game.open(level, 1); }

  void pickUpWhisk() {
    // The home button vanishes while the whisk is held, which makes its absence the sign of a
    // successful grip.
    player.keepTrying("the whisk", Player::notSeeing(homeButton), [&] { player.pickUp(whisk, {15, 40}); });
  }

  // Keeps the whisk's head on the middle of the food, and returns the pictures that the food goes through.
  std::vector<std::string> strokeUntil(const Condition& reached) {
    std::vector<std::string> shown{Player::find(mix).image};
    // The target shifts by 0 and 4 in turn, so that each move changes the finger's place; the cap
    // of 600 moves ends the loop if the condition is not reached.
    for (int moves = 0; moves < 600 && !reached(); ++moves) {
      player.move(stirringPoint() + Point{moves % 2 * 4.0, 0});
      if (Player::find(mix).image != shown.back()) shown.push_back(Player::find(mix).image);
    }
    return shown;
  }

  void cookUntilSalt() {
    fillWok(player);
    stirWok(player, Player::seeing(sauceBottle));
    pourSoySauce(player);
    player.waitFor(spiceSpoon);
    player.wait(1s);
  }
};

TEST_F(SoupWok, TheDishBringsSixPortionsToTheHandOnTheWok) {
  pourOil(player);
  player.waitFor(vegetableDish);
  player.wait(1s);

  // Low on the wok, the dish is beneath the hand.
  ASSERT_TRUE(player.pickUp(vegetableDish));
  player.glideTo({770, 190});
  player.glideTo({339, 190});
  player.wait(1s);
  EXPECT_EQ(player.heard("pour_fruits.mp3"), 0);
  player.lift();

  for (int portion = 1; portion <= 6; ++portion) {
    addVegetables(player, Player::seeing(numbered("p1_soup_kadai_item%d.png", portion)));
    EXPECT_EQ(Player::count("p1_soup_kadai_item?.png"), portion);
    EXPECT_EQ(Player::find("p1_soup_salad_dish?.png").image, numbered("p1_soup_salad_dish%d.png", portion));
  }
  player.waitFor(whisk);
  EXPECT_FALSE(player.pickUp(whisk)) << "a whisk picked on its way in would take that point for its home";
  player.wait(3s);
  EXPECT_FALSE(Player::sees(vegetableDish));
}

TEST_F(SoupWok, TheFirstStirringTakesThreeRoundsOnTheFood) {
  fillWok(player);
  pickUpWhisk();
  EXPECT_FALSE(Player::sees("p1_soup_kadai_item?.png"));
  // Circling away from the food must not count as stirring.
  player.circle({230, 560}, {20, 20}, 2s);
  EXPECT_EQ(player.heard("fry_donut.mp3"), 0);

  const Seconds start = game.time();
  // The first round has 7 pictures and the next two start at 2, which gives 19; at 0.2 s each that
  // is the 3.8 s expected below.
  std::vector<std::string> rounds = frames("p1_kadai_ani_mix_%d.png", 1, 7);
  for (int again = 0; again < 2; ++again) {
    for (const std::string& frame : frames("p1_kadai_ani_mix_%d.png", 2, 7)) rounds.push_back(frame);
  }
  EXPECT_EQ(strokeUntil(Player::seeing(homeButton)), rounds);
  EXPECT_NEAR((game.time() - start).count(), 1.4 + 1.2 + 1.2, 2 * twoFrames);
  EXPECT_EQ(player.heard("fry_donut.mp3"), 2);
}

TEST_F(SoupWok, AStirringThatEndsAfterAReleaseLeavesNoHintBehind) {
  cookUntilSalt();
  addSpices(player);
  pourChilliSauce(player);
  thickenAndThin(player);
  pickUpWhisk();
  EXPECT_FALSE(Player::sees("p1_soupview_kadai_*.png") || Player::sees("soupview_bowlmixani5.png"));

  strokeUntil(Player::seeing("p1_kadai_ani_mix_9.png"));
  // Released at picture 9: the stirring runs on by itself to 15, and the hint that the release
  // calls up must be gone by the end.
  player.lift();
  EXPECT_TRUE(Player::sees(homeButton));
  player.waitFor(hand);
  player.waitUntilStepDone();
  EXPECT_TRUE(Player::sees("p1_kadai_ani_mix_15.png"));
  EXPECT_FALSE(Player::sees(whisk));
  // The hand still exists as a sprite, so the check is that its box lies outside the visible area.
  EXPECT_FALSE(Player::sprites(hand).at(0).box.intersects({{}, landscapeDesign}));
}

TEST_F(SoupWok, EachSpiceIsDippedAndCarriedTwice) {
  cookUntilSalt();
  const std::pair<std::string, std::string> spices[] = {
      {"p1_soupview_saltspoon_item1.png", "p1_soupview_kadai_salt.png"},
      {"p1_soupview_saltspoon_item2.png", "p1_soupview_kadai_blackpepper.png"}};
  int trips = 0;
  for (const auto& [spoonful, heap] : spices) {
    // Each spice takes two trips, and the heap grows to 0.4 and then 0.8 of its picture's width.
    for (const double heapScale : {0.4, 0.8}) {
      ASSERT_TRUE(player.drag(spiceSpoon, overFood())) << "dips";
      player.wait(0.5s);
      // A missed trip must neither pour nor empty the spoon.
      ASSERT_TRUE(player.drag(spiceSpoon, {700, 300})) << "misses";
      player.wait(0.5s);
      EXPECT_EQ(player.heard("pouring_salt.mp3"), trips);
      EXPECT_EQ(Player::find(spoonful).opacity, opaque);

      ASSERT_TRUE(player.drag(spiceSpoon, overFood()));
      player.wait(4.5s);
      EXPECT_EQ(player.heard("pouring_salt.mp3"), ++trips);
      EXPECT_NEAR(widthOf(heap), heapScale * engine().pictures().get(heap)->size.width, 0.01);
    }
  }
  EXPECT_TRUE(Player::sees(chilliBottle));
  EXPECT_FALSE(Player::sees(spiceSpoon) || Player::sees("p1_soup_sidecup_*.png"));
}

// Otherwise a tool would pour at the first twitch of the finger that picks it up.
TEST_F(SoupWok, NoToolReachesTheWokFromWhereItStands) {
  // Works on picture sizes alone, so a picture replaced by a larger one can fail here without a
  // tool being moved.
  const auto sizeOf = [](const char* picture) { return engine().pictures().get(picture)->size; };
  const double wok = sizeOf("p1_soup_kadai_back_part.png").width;
  EXPECT_LT(wok + sizeOf("water_movejug_ani_1.png").width, 682);
  EXPECT_LT(wok + sizeOf("p1_soup_saucetool_move.png").height, 842);
  EXPECT_LT(wok + 0.7 * sizeOf("p1_soupview_bowl1.png").width, 842);
  EXPECT_LT(sizeOf(vegetableDish).width + sizeOf(hand).width / 2, 431);
}

class SoupEating : public DishTest {
 protected:
  SoupEating() {
    game.open(level, 2);
    player.wait(2.5s);
  }

  void feedUntil(int spoonfuls) {
    // The parameter is the total since the step opened, not a number to add: feedUntil(2) after
    // feedUntil(1) feeds one more.
    player.keepTrying(
        "a gulp",
        [&] { return gulps() == spoonfuls; },
        [&] { feedSpoonful(player); });
    player.wait(2.3s);
  }

  int gulps() const { return player.heard("drinkGlass.mp3"); }
};

TEST_F(SoupEating, TheFourthSpoonfulEndsTheDish) {
  const double fullWidth = widthOf("EV_soupview_p2_soup.png");
  ASSERT_TRUE(player.pickUp(spoon));
  player.move(overMouth());
  player.lift();
  player.wait(1s);
  EXPECT_EQ(gulps(), 0) << "an empty spoon feeds nothing";

  for (int spoonfuls = 1; spoonfuls <= 4; ++spoonfuls) {
    EXPECT_EQ(player.heard("ending particle.mp3"), 0);
    feedUntil(spoonfuls);
    // Each spoonful takes a sixth of the full width, so the dish ends with 2/6 of it left.
    EXPECT_NEAR(widthOf("EV_soupview_p2_soup.png"), fullWidth * (6 - spoonfuls) / 6, 0.01);
  }
  EXPECT_EQ(player.heard("ending particle.mp3"), 1);
  EXPECT_FALSE(player.pickUp(spoon) || player.pickUp("EV_soupview_p2_corainderbowl.png"));
}

TEST_F(SoupEating, ASpoonLetGoDuringAScoopFollowsTheNextTouch) {
  ASSERT_TRUE(player.drag(spoon, overSoup()));
  player.wait(1s);
  EXPECT_EQ(Player::middleOf(spoon), (Point{535, 300}));

  // The bowl is refused because this touch belongs to the waiting spoon, which then goes home
  // still full.
  EXPECT_FALSE(player.pickUp("EV_soupview_p2_corainderbowl.png")) << "and the lift sends the spoon home";
  player.wait(0.6s);
  EXPECT_EQ(Player::middleOf(spoon), (Point{550, 200}));
  EXPECT_TRUE(Player::sees("EV_soupview_p2_soup_inspoon.png"));
  feedUntil(1);

  ASSERT_TRUE(player.drag(spoon, overSoup()));
  player.wait(1s);
  // The touch lands far from the spoon, yet the spoon goes with it to the mouth.
  player.press({900, 300});
  player.move(overMouth());
  player.wait(0.5s);
  EXPECT_EQ(gulps(), 2);
}

TEST_F(SoupEating, CorianderIsSprinkledOnceAndScoopedLeafByLeaf) {
  feedUntil(1);
  sprinkleCoriander(player);
  player.wait(5s);
  EXPECT_EQ(Player::count("coriander.png"), 5);
  EXPECT_FALSE(player.pickUp("EV_soupview_p2_corainderbowl*.png"));

  feedUntil(2);
  EXPECT_EQ(Player::count("coriander.png"), 4);
  // A scooped leaf stays in the sprite list but turns transparent, which is why the count drops to
  // 4.
  EXPECT_EQ(Player::sprites("coriander.png").at(1).opacity, transparent);
  EXPECT_EQ(Player::sprites("EV_soupview_p2_soup_inspoon1.png").size(), 1U);
}

}  // namespace
}  // namespace cookplay::soup
