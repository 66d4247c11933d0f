// The puzzle of the day: size and level by weekday, the generator seeded from the date.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "model/generator.h"

namespace murvel {

struct DailyDate {
  int year = 0, month = 0, day = 0;
};

// A date written YYYY-MM-DD that exists in the calendar (years 1..9999): noSuchDay when it is written
// so but is not in the calendar (2027-02-29).
enum class DateRead : std::uint8_t { ok, badForm, noSuchDay };
DateRead readDailyDate(const std::string& text, DailyDate& date);
inline bool parseDailyDate(const std::string& text, DailyDate& date) {
  return readDailyDate(text, date) == DateRead::ok;
}
std::string dailyDateText(const DailyDate& date);
// The file the day's puzzle is saved as, by the command line and the window alike.
std::string dailyFileName(const DailyDate& date);
// 1 Monday .. 7 Sunday.
int weekdayOf(const DailyDate& date);

struct DailyKind {
  int columns = 0, rows = 0;
  std::uint8_t level = 0;
};
// Easy on Monday, hardest on Sunday.
DailyKind dailyKind(int weekday);
std::uint64_t dailySeed(const DailyDate& date);

// The day's puzzle, always of the day's level: the same on every machine and every run.
GenerateResult dailyPuzzle(const DailyDate& date, const std::atomic<bool>* cancel = nullptr);

}  // namespace murvel
