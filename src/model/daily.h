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

// A date written YYYY-MM-DD that exists in the calendar (years 1..9999).
bool parseDailyDate(const std::string& text, DailyDate& date);
std::string dailyDateText(const DailyDate& date);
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
