/*
 * Checks the static calls between the game and its host: stored values, dates, durations, the spin
 * timer, the squeeze for ads and requests to Java. Each test sets the headless platform's clock or
 * store, calls the bridge, and reads back what was saved, logged or sent. Exact texts matter here,
 * since they are the host's side of the contract.
 */
#include "bridge/NativeBridge.h"

#include <gmock/gmock.h>

#include <ctime>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "support/HeadlessPlatform.h"

namespace cookplay {
namespace {

using testing::ElementsAre;

// The platform comes first because the engine is built from its services.
struct Bridge : testing::Test {
  HeadlessPlatform platform;
  Engine engine{platform.services(), 1};
};

TEST_F(Bridge, EveryWriteIsFlushedAndMissingKeysReadAsNothing) {
  EXPECT_EQ(NativeBridge::GetUserDefaultInt("int"), 0);
  EXPECT_EQ(NativeBridge::GetUserDefaultString("text"), "");

  NativeBridge::SetUserDefaultInt("int", 3);
  // Writing an unchanged value saves again, hence five saves for four keys.
  NativeBridge::SetUserDefaultInt("int", 3);
  NativeBridge::SetUserDefaultBool("bool", true);
  NativeBridge::SetUserDefaultFloat("float", 0.5F);
  NativeBridge::SetUserDefaultString("text", "rice");
  EXPECT_EQ(platform.saves, 5);
  EXPECT_EQ(platform.saved, (StoredValues{{"int", 3}, {"bool", true}, {"float", 0.5F}, {"text", "rice"}}));
  EXPECT_EQ(NativeBridge::GetUserDefaultString("text"), "rice");
}

TEST_F(Bridge, DateAndTimeOfDayAreLocal) {
  std::tm thirdOfJanuary{};
  strptime("2027-01-03 23:59:07", "%F %T", &thirdOfJanuary);
  // Lets mktime work out for itself whether daylight saving time applies in the local zone.
  thirdOfJanuary.tm_isdst = -1;
  platform.clockMillis = std::mktime(&thirdOfJanuary) * 1000;
  // The date is day, month and year in one number, so 03 01 2027 loses its leading zero. The time
  // 23:59:07 is 86347 seconds, given in milliseconds.
  EXPECT_EQ(NativeBridge::getDate(), 3012027);
  EXPECT_EQ(NativeBridge::CurrentTimeHtoMS(), 86347000);
}

// A negative difference of days borrows the length of the first date's month. From 27 February to
// 1 March that is 1 - 27 + 29 = 3 in 2024 and 1 - 27 + 28 = 2 in 2026.
TEST_F(Bridge, DaysBetweenDatesBorrowTheFirstMonthsLength) {
  const struct {
    int first, second, days;
  } cases[] = {
      {15062026, 15062026, 0},
      {15062026, 20072027, 400},
      {30042026, 1052026, 1},
      {27022024, 1032024, 3},
      {27022026, 1032026, 2},
      {31122026, 1012027, 1},
      {15062026, 14062026, -1},
      {1012027, 31122026, -1},
  };
  for (const auto& [first, second, days] : cases) {
    EXPECT_EQ(NativeBridge::getDateDiffrent(first, second), days) << first << " to " << second;
  }
  // The dates are logged in the order given, even when the second is the earlier one.
  EXPECT_THAT(platform.infos, testing::IsSupersetOf({"prvDate : 1012027", "curDate : 31122026"}));
}

TEST_F(Bridge, DurationsReadAsOnAClock) {
  // Three hours, five minutes and 9.999 seconds: the fraction is cut off, not rounded up to 10.
  const NativeBridge::Millis time = NativeBridge::getHtoMS(3) + 309999;
  EXPECT_EQ(NativeBridge::GetStoH(time), "03:05:09");
  EXPECT_EQ(NativeBridge::getSecondsToHoures(time), "05:09");
  EXPECT_EQ(NativeBridge::getSecondsToHoures1(time), "03:05");
  EXPECT_EQ(NativeBridge::GetLost(time), 21);
  // This one takes seconds, not milliseconds, and its minutes run on past 59. Hours in the last
  // check likewise grow beyond two digits.
  EXPECT_EQ(NativeBridge::getSecondsToMinutes(6010), "100:10");
  EXPECT_EQ(NativeBridge::GetStoH(NativeBridge::getHtoMS(1000.5)), "1000:30:00");
}

TEST_F(Bridge, SpinTimerIsStoredAsText) {
  platform.clockMillis = 1781524800000;
  NativeBridge::startSpinTimer(0.5);
  EXPECT_TRUE(NativeBridge::getInstance().spinTimer.isRunning);
  // Half an hour is 1800000 ms, and the second value is the clock plus that span. Stopping writes
  // zeros and keeps both keys.
  EXPECT_EQ(platform.saved, (StoredValues{{"nextAdmobSeconds", "1800000"}, {"nextAdmobTime", "1781526600000"}}));

  NativeBridge::stopSpinTimer();
  EXPECT_FALSE(NativeBridge::getInstance().spinTimer.isRunning);
  EXPECT_EQ(platform.saved, (StoredValues{{"nextAdmobSeconds", "0"}, {"nextAdmobTime", "0"}}));
}

TEST_F(Bridge, ANewAdScaleIsStoredAndSqueezesTheScene) {
  NativeBridge::resetGameAdsScale();  // There is no scene yet.
  engine.scenes().replace(Scene::of<Layer>());
  // The frame puts the new scene in place, so that running() below can return it.
  engine.runFrame(0s);
  Scene& scene = *engine.scenes().running();

  NativeBridge::GameAdsScaleSet(0.75F, 2);
  scene.advance(1s);
  EXPECT_EQ(scene.scale(), Scale(1, 0.75));

  // The scale is the same as before, so no new squeeze starts and no second "set" line is logged,
  // whatever the other argument.
  NativeBridge::GameAdsScaleSet(0.75F, 3);
  EXPECT_FALSE(scene.isRunning());
  EXPECT_THAT(platform.infos,
              ElementsAre("Cur View Scale 0.000000", "set View Scale 0.750000 = 2", "Cur View Scale 0.750000"));
}

TEST_F(Bridge, RequestsReachTheHost) {
  NativeBridge::ExitGame();
  NativeBridge::QuitGame();
  NativeBridge::GetCurrency();
  NativeBridge::MoreGame();
  NativeBridge::ShareMenuOpen("text");
  NativeBridge::openShareGameLink("link");
  // The name passed in does not reach the host; the path in the event is a fixed one.
  NativeBridge::SaveToImage("unused.png");
  EXPECT_THAT(platform.events,
              ElementsAre("java AlertDialougeBox 0",
                          "java QuitGame 0",
                          "java displayCurrencyInfoForLocale 0",
                          "url MYACCOUNTURL",
                          "java callShare text",
                          "java ShareGameLink link",
                          "java SaveImageToGallery /TrendyLass_PS.png"));
}

}  // namespace
}  // namespace cookplay
