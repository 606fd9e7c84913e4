/*
 * Drives the main menu by taps and the back key and checks the screens, sounds, volumes and host
 * calls that follow. The menu ignores input for a while after it opens, so most tests first pass
 * that gate with openAndWaitForGate(). Others open the menu themselves because they test the gate,
 * the first events or a certain moment of the title's animation. One test runs without the play
 * button's picture and must still reach a dish.
 */
#include "screens/MainScreen.h"

#include "screens/ScreenTest.h"
#include "support/LostPictureTest.h"

namespace cookplay {
namespace {

constexpr const char* playButton = "Main_Sc_play_btn_tovin.png";
constexpr const char* shareButton = "Main_Sc_whats-app_tovin.png";
constexpr const char* title = "Main_Sc_title_tovin.png";
constexpr const char* quitButton = "QuitPopupBtn_1.png";
constexpr const char* stayButton = "QuitPopupBtn_2.png";

class Menu : public ScreenTest {
 protected:
  // Two seconds are enough for the menu to take input; at 1.8 it still ignores the back key and
  // taps.
  void openAndWaitForGate() {
    game.open(Screen::MainMenu);
    player.wait(2s);
  }

  void askToQuit() {
    player.pressBack();
    player.wait(0.5s);
  }
};

TEST_F(Menu, LeadsFromTheLaunchToADish) {
  game.launch();
  player.waitFor(playButton);
  // Taps repeatedly, because the button can be seen before the menu accepts input.
  player.keepTrying("the grid", showing("NewLevelSelection"), [&] { player.tap(playButton); });
  player.wait(1.5s);
  player.tap(levelPicture(1));
  EXPECT_EQ(game.screenName(), "NoddlesView");
  EXPECT_EQ(engine().scenes().count(), 1);
}

class MenuWithoutPlayPicture : public LostPictureTest {
 protected:
  MenuWithoutPlayPicture() : LostPictureTest(playButton) {}
};

TEST_F(MenuWithoutPlayPicture, StillLeadsToTheDishes) {
  game.open(Screen::MainMenu);
  player.wait(2s);
  // Taps the spot where the button belongs, as its picture is the lost one.
  player.tap(placeOf(playButton));
  player.waitUntil("the grid", [this] { return game.screenName() == "NewLevelSelection"; });
  player.wait(1.5s);
  player.tap(levelPicture(1));
  EXPECT_EQ(game.screenName(), "NoddlesView");
}

TEST_F(Menu, TakesNoInputAtFirstNorAfterThePlayTap) {
  game.open(Screen::MainMenu);
  player.wait(1.8s);
  player.pressBack();
  EXPECT_EQ(tapping(playButton), Events{});
  EXPECT_TRUE(Player::sprites(quitButton).empty());

  player.wait(0.2s);
  EXPECT_EQ(tapping(playButton), Events{"effect particle 1.mp3"});
  EXPECT_EQ(tapping(shareButton), Events{});
  // The change comes 1.2 seconds after the play tap; the subtraction allows for the time that the
  // two taps above have taken.
  EXPECT_NEAR(secondsUntil(showing("NewLevelSelection")), 1.2 - 2 * twoFrames, twoFrames);
}

TEST_F(Menu, SideButtonsCallTheHostEvenWhileTheTitleIsSwollen) {
  game.open(Screen::MainMenu);
  player.wait(5.7s);
  const std::string click = "clip general_button3.mp3";
  EXPECT_EQ(tapping("Main_Sc_more_games_tovin.png"), (Events{click, "java moreApps"}));
  EXPECT_EQ(tapping("Main_Sc_You-tube_tovin.png"), (Events{click, "java showVideoSponsorAdsMethod"}));
  EXPECT_EQ(tapping(shareButton), (Events{click, "java shareLink"}));
  // Even at its largest the title must not reach over the share button, or it could take that
  // button's taps.
  EXPECT_FALSE(Player::find(title).box.intersects(Player::find(shareButton).box));
}

TEST_F(Menu, TheTitleSpeaksAgainOnlyOnceItHasSettled) {
  openAndWaitForGate();
  const Events voice{"effect wokfeastrecipe.mp3"};
  EXPECT_EQ(tapping(title), voice);
  // The title needs about two seconds to settle: a tap after 1.9 is ignored, one after 2.1 speaks
  // again.
  player.wait(1.9s);
  EXPECT_EQ(tapping(title), Events{});
  player.wait(0.2s);
  EXPECT_EQ(tapping(title), voice);
}

TEST_F(Menu, TheSoundButtonMutesAndUnmutes) {
  openAndWaitForGate();
  player.tap("SettingItem3.png");
  player.tap("SettingItem4.png");  // Too soon.
  // The second tap came too early to count, so the game is still muted.
  EXPECT_EQ(game.platform.musicVolume, 0);
  EXPECT_EQ(game.platform.effectsVolume, 0);

  player.wait(0.4s);
  player.tap("SettingItem4.png");
  EXPECT_TRUE(Player::sees("SettingItem3.png"));
  // Unmuting brings the music back to 0.6 and the effects to 1.
  EXPECT_EQ(game.platform.musicVolume, 0.6);
  EXPECT_EQ(game.platform.effectsVolume, 1);
}

TEST_F(Menu, TheSideButtonsAreSilentInAMutedGame) {
  openAndWaitForGate();
  player.tap("Main_Sc_more_games_tovin.png");
  EXPECT_EQ(game.platform.lastClipVolume, 1);

  player.tap("SettingItem3.png");
  player.wait(0.4s);
  player.tap("Main_Sc_more_games_tovin.png");
  // The click is still played, but at volume 0, so a check of the events alone would not notice
  // the muting.
  EXPECT_EQ(game.platform.lastClipVolume, 0);
}

TEST_F(Menu, TheQuitPopupTakesOnlyItsOwnButtons) {
  openAndWaitForGate();
  askToQuit();
  // The play button lies under the popup and must not react.
  EXPECT_EQ(tapping(playButton), Events{});
  player.tap(stayButton);
  player.wait(0.8s);
  EXPECT_FALSE(Player::sees(stayButton));
  EXPECT_FALSE(engine().isQuitting());

  askToQuit();
  // Asking again after a refusal must show one popup, with none left over from the first time.
  EXPECT_EQ(Player::sprites(quitButton).size(), 1U);
  player.tap(quitButton);
  player.wait(0.2s);
  EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Menu, ShowsTheIconAdOverItsSlotIfThereIsOne) {
  game.open(Screen::MainMenu);
  // Without an answer from the host there is no ad, so its slot is hidden.
  EXPECT_EQ(game.platform.events, (Events{"java hideBanner", "java isIconLoaded", hideIconAd}));
  EXPECT_FALSE(Player::sees("AD-icon*"));

  game.platform.answer("isIconLoaded", "YES");
  game.open(Screen::MainMenu);
  // The ad's y counts down from the top: 598 to 698 lies 170 to 70 above the bottom of the 768
  // units, which covers the picture's centre at 110.
  EXPECT_EQ(game.platform.events.back(), "java showIconAd 850 598 100 100");
  EXPECT_EQ(Player::middleOf("AD-icon*"), (Point{900, 110}));
}

TEST_F(Menu, AScreenshotLeavesTheButtonsOnScreen) {
  openAndWaitForGate();
  // Casting to a reference throws if another screen is running, which fails the test instead of
  // using a null pointer.
  dynamic_cast<MainScreen&>(*engine().scenes().running()->layer()).takeScreenshot();
  EXPECT_EQ(game.platform.events.back(), "picture data/WokFeastGame.png");
  EXPECT_TRUE(Player::sees(playButton));
}

}  // namespace
}  // namespace cookplay
