// The part of `NativeBridge` that deals in dates, durations and the spin timer.

#include <cstdlib>
#include <ctime>
#include <initializer_list>

#include "bridge/NativeBridge.h"
#include "engine/Engine.h"
#include "state/StoredKeys.h"

namespace cookplay {
namespace {

using Millis = NativeBridge::Millis;

constexpr Millis oneSecond = 1000;
constexpr Millis oneMinute = 60 * oneSecond;
constexpr Millis oneHour = 60 * oneMinute;
constexpr int hoursInDay = 24;

constexpr int monthsInYear = 12;
constexpr int daysInRoughMonth = 30;
constexpr int daysInRoughYear = 365;

struct Date {
  // Where the day and the month stand in DDMMYYYY.
  static constexpr int dayPlace = 1000000;
  // Also the modulus that leaves the year, so the year may have at most four digits.
  static constexpr int monthPlace = 10000;

  int day;
  int month;  // From 1.
  int year;

  // 5032024 is 5 March 2024: 5032024 / 1000000 gives 5, the remainder 32024 / 10000 gives 3, and
  // what is left is 2024. A day below 10 simply makes the number one digit shorter.
  static Date unpack(int date) { return {date / dayPlace, date % dayPlace / monthPlace, date % monthPlace}; }
  int packed() const { return day * dayPlace + month * monthPlace + year; }

  // Counts each fourth year as a leap year, which agrees with the calendar from 1901 to 2099.
  int daysInMonth() const {
    enum { February = 2, April = 4, June = 6, September = 9, November = 11 };
    if (month == February) return year % 4 == 0 ? 29 : 28;
    return month == April || month == June || month == September || month == November ? 30 : 31;
  }
};

std::tm localNow() {
  const std::time_t now = NativeBridge::getCurrentTime() / oneSecond;
  std::tm calendar{};
  localtime_r(&now, &calendar);
  return calendar;
}

// Joins the parts with colons: 1, 5 and 9 give "01:05:09". The sign is written before the padding,
// so -5 becomes "-05".
std::string clockText(std::initializer_list<std::int64_t> parts) {
  std::string text;
  for (const std::int64_t part : parts) {
    if (!text.empty()) text += ':';
    if (part < 0) text += '-';
    if (std::abs(part) < 10) text += '0';
    text += std::to_string(std::abs(part));
  }
  return text;
}

// For 3909000 ms, the remainder of the hour is 309000, which holds 5 whole minutes.
std::int64_t minutesPart(Millis time) { return time % oneHour / oneMinute; }

std::int64_t secondsPart(Millis time) { return time % oneMinute / oneSecond; }

// Keeps the timer in memory and the stored copy in step. The values are stored as text because a
// wall clock time in milliseconds is too large for an int.
void setSpinTimer(const NativeBridge::SpinTimer& timer) {
  NativeBridge::getInstance().spinTimer = timer;
  NativeBridge::SetUserDefaultString(keys::nextAdmobSeconds, std::to_string(timer.nextAdmobSeconds));
  NativeBridge::SetUserDefaultString(keys::nextAdmobTime, std::to_string(timer.nextAdmobTime));
}

}  // namespace

int NativeBridge::getDate() {
  constexpr int firstCalendarYear = 1900;
  const std::tm now = localNow();
  // `tm_mon` counts from 0 and `tm_year` from 1900.
  return Date{now.tm_mday, now.tm_mon + 1, now.tm_year + firstCalendarYear}.packed();
}

int NativeBridge::getDateDiffrent(int first, int second) {
  engine().platform().log.info("prvDate : " + std::to_string(first));
  engine().platform().log.info("curDate : " + std::to_string(second));

  // Subtracts as on paper, borrowing from the next larger unit.
  const Date from = Date::unpack(first);
  Date to = Date::unpack(second);
  // The days go first, as their borrow can push the month below the earlier one. From 28022023 to
  // 1032023 the day becomes 1 + 28 = 29 and the month 2, so the result is 1.
  if (to.day < from.day) {
    to.day += from.daysInMonth();
    --to.month;
  }
  if (to.month < from.month) {
    to.month += monthsInYear;
    --to.year;
  }
  // After both borrows the days and months no longer fall short, so an earlier second date shows
  // up in the year alone.
  if (to.year < from.year) return -1;
  return (to.day - from.day) + (to.month - from.month) * daysInRoughMonth + (to.year - from.year) * daysInRoughYear;
}

Millis NativeBridge::getCurrentTime() { return engine().platform().system.currentTimeMillis(); }

Millis NativeBridge::CurrentTimeHtoMS() {
  const std::tm now = localNow();
  return now.tm_hour * oneHour + now.tm_min * oneMinute + now.tm_sec * oneSecond;
}

Millis NativeBridge::getHtoMS(double hours) { return static_cast<Millis>(hours * oneHour); }

// 90 minutes hold one whole hour and give 23. From 24 hours on the result is 0, and from 25 it is
// negative.
int NativeBridge::GetLost(Millis time) { return hoursInDay - static_cast<int>(time / oneHour); }

std::string NativeBridge::GetStoH(Millis time) {
  return clockText({time / oneHour, minutesPart(time), secondsPart(time)});
}

std::string NativeBridge::getSecondsToHoures(Millis time) { return clockText({minutesPart(time), secondsPart(time)}); }

std::string NativeBridge::getSecondsToHoures1(Millis time) { return clockText({time / oneHour, minutesPart(time)}); }

// The minutes are not wrapped at the hour: 3909 seconds give "65:09".
std::string NativeBridge::getSecondsToMinutes(std::int64_t seconds) {
  const Millis time = seconds * oneSecond;
  return clockText({time / oneMinute, secondsPart(time)});
}

void NativeBridge::startSpinTimer(double hours) {
  const Millis length = getHtoMS(hours);
  setSpinTimer({.isRunning = true, .nextAdmobSeconds = length, .nextAdmobTime = getCurrentTime() + length});
}

// A default timer is not running and has zeros for both times, which are stored too.
void NativeBridge::stopSpinTimer() { setSpinTimer({}); }

}  // namespace cookplay
