// What is kept of a solve, the puzzle's identity, and the figures the statistics show; plain C++.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/board.h"

namespace murvel {

// Calendar days, counted from 1970-01-01.
using Day = std::chrono::sys_days;

// A puzzle by its groups and givens, whatever its file is called: "WxH:" then per cell its group as a
// letter, numbered in order of first appearance, then per cell its given digit or '.'.
std::string puzzleIdentity(const Board& b);

struct SolveRecord {
  std::string puzzle;  // puzzleIdentity
  int columns = 0;
  int rows = 0;
  int level = 0;              // GradeLevel
  std::int64_t solvedAt = 0;  // when the last digit went in: milliseconds since 1970, UTC
  Day day{};                  // the local calendar day of solvedAt
  std::int64_t millis = 0;    // the time on the clock
  int hints = 0;
  int revealed = 0;
  int undoSteps = 0;
  std::optional<Day> daily;  // the day of the puzzle of the day; none for any other puzzle
};

// The figures the statistics show.
struct RecordFigures {
  struct Row {
    int columns = 0, rows = 0, level = 0;
    int solved = 0;
    std::int64_t best = 0, median = 0;  // milliseconds
  };
  std::vector<Row> rows;  // by size, then level
  int total = 0;
  int streak = 0;       // days in a row, up to today or yesterday, with a solve
  int dailyStreak = 0;  // the same for the puzzle of the day, by its own day
  struct Recent {
    Day day{};
    std::int64_t best = 0;  // the best time of that day
  };
  std::vector<Recent> recent;  // days with a solve in the last four weeks, oldest first
};

// The figures of these records as of `today`.
RecordFigures figuresOf(const std::vector<SolveRecord>& records, Day today);

}  // namespace murvel
