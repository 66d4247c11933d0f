// The puzzle of the day, made from nothing but its date.
#include "model/daily.h"

#include <chrono>
#include <cstdio>

namespace murvel {

namespace {

// Monday .. Sunday.
constexpr DailyKind kKinds[7] = {
    {6, 6, glEasy}, {7, 7, glEasy}, {7, 7, glMedium},   {8, 8, glMedium},
    {8, 8, glHard}, {9, 9, glHard}, {9, 9, glVeryHard},
};
// Far past what the day's level takes on any board of the week (under two seconds), so a slow machine
// finds the same puzzle as a fast one rather than giving up.
constexpr int kDailyTimeLimitMs = 120000;

}  // namespace

DateRead readDailyDate(const std::string& text, DailyDate& date) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return DateRead::badForm;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return DateRead::badForm;
  const int y = std::stoi(text.substr(0, 4));
  const int m = std::stoi(text.substr(5, 2));
  const int d = std::stoi(text.substr(8, 2));
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(unsigned(m)),
                                        std::chrono::day(unsigned(d))};
  if (y < 1 || !ymd.ok()) return DateRead::noSuchDay;
  date = {y, m, d};
  return DateRead::ok;
}

std::string dailyDateText(const DailyDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string dailyFileName(const DailyDate& date) {
  return "murvel_dag_" + dailyDateText(date) + ".murv";
}

int weekdayOf(const DailyDate& date) {
  const std::chrono::sys_days days{std::chrono::year_month_day{std::chrono::year(date.year),
                                                               std::chrono::month(unsigned(date.month)),
                                                               std::chrono::day(unsigned(date.day))}};
  return int(std::chrono::weekday(days).iso_encoding());
}

DailyKind dailyKind(int weekday) {
  // Needs a weekday of at least 1, since 0 would give index -1; 8 wraps round to Monday.
  return kKinds[(weekday - 1) % 7];
}

std::uint64_t dailySeed(const DailyDate& date) {
  // 5 March 2024 becomes 20240305, so different dates give different seeds.
  return std::uint64_t(date.year) * 10000 + std::uint64_t(date.month) * 100 + std::uint64_t(date.day);
}

GenerateResult dailyPuzzle(const DailyDate& date, const std::atomic<bool>* cancel) {
  const DailyKind kind = dailyKind(weekdayOf(date));
  GenerateSettings settings;
  settings.timeLimitMs = kDailyTimeLimitMs;
  settings.cancel = cancel;
  return generate(kind.columns, kind.rows, kind.level, dailySeed(date), settings);
}

}  // namespace murvel
