// Making new puzzles: partition, random filling by the solver, then givens taken away one by one.
#include "model/generator.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "model/partition.h"
#include "model/random.h"
#include "model/solver.h"

namespace murvel {

namespace {

// Random fillings of a drawn board come by restarts: a search with a fresh digit order and a small node
// budget either finds one soon or wanders, so it is cut short and started over.
constexpr std::uint64_t kFillNodeLimit = 2000;
// The witness of the partition serves when every restart wandered.
constexpr int kFillRestarts = 20;

bool cancelled(const GenerateSettings& s) {
  return s.cancel && s.cancel->load(std::memory_order_relaxed);
}

bool unique(const Board& b) {
  return solve(b).verdict == Verdict::one;
}

// A partition with a random complete filling, every cell given.
void drawFilledBoard(Board& b, int columns, int rows, Random& rng) {
  std::array<std::uint8_t, kMaxCells + 1> witness{};
  randomPartition(b, columns, rows, rng, &witness);
  const std::uint8_t* digits = witness.data();
  SolveResult r;
  for (int restart = 0; restart < kFillRestarts; ++restart) {
    SolveSettings s;
    s.limit = 1;
    s.seed = rng.next() | 1;  // seed 0 would mean digits in ascending order
    s.nodeLimit = kFillNodeLimit;
    r = solve(b, s);
    if (r.count >= 1) {
      digits = r.first.data();
      break;
    }
  }
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) placeDigit(b, std::uint8_t(c), digits[c], csGiven);
}

// Whether the puzzle may lose given c, which is already taken away on b. `required` remembers givens
// whose loss made the solution ambiguous: with fewer givens it stays ambiguous, so they are not tried again.
bool mayGo(const Board& b, std::uint8_t level, bool& required) {
  if (level == glEasy) {
    // The cheap hints settle most cases, and a board they fill has one solution.
    return hintsSolveWithin(b, glEasy);
  }
  if (!unique(b)) {
    required = true;
    return false;
  }
  return level == kAnyLevel || level == glTrial || hintsSolveWithin(b, level);
}

// Takes givens away in the order given until none can go. A given kept for the grade's sake is tried
// again after later removals, since the grade does not always rise as givens go.
bool reduce(Board& b, std::uint8_t level, const std::vector<std::uint8_t>& order, const GenerateSettings& s) {
  std::array<bool, kMaxCells + 1> required{};
  for (;;) {
    bool removed = false;
    bool keptForGrade = false;
    for (std::uint8_t c : order) {
      if (cancelled(s)) return false;
      TCell& cell = b.cells[c];
      if (cell.digit == 0 || required[c]) continue;
      const std::uint8_t digit = cell.digit;
      cell.digit = 0;
      cell.status = csEmpty;
      if (mayGo(b, level, required[c])) {
        removed = true;
        continue;
      }
      cell.digit = digit;
      cell.status = csGiven;
      keptForGrade = keptForGrade || !required[c];
    }
    if (!removed || !keptForGrade) return true;
  }
}

// A puzzle of the middle levels is found from above: the givens go as long as the solution stays unique
// (cheap: the solver alone), which mostly leaves a puzzle that needs a trial; givens of the filling come
// back, last taken first, until the hints solve it within the level; taking away what the level allows
// then makes it irreducible. It ends where the reduction within the level ends, in a fraction of the
// hint runs, since most givens are settled by the solver before any hint runs.
bool reduceFromAbove(Board& b, const Board& filled, std::uint8_t level,
                     const std::vector<std::uint8_t>& order, const GenerateSettings& s) {
  if (!reduce(b, kAnyLevel, order, s)) return false;
  if (hintsSolveWithin(b, level)) return reduce(b, level, order, s);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (cancelled(s)) return false;
    TCell& cell = b.cells[*it];
    if (cell.digit != 0) continue;
    cell.digit = filled.cells[*it].digit;
    cell.status = csGiven;
    if (hintsSolveWithin(b, level)) break;
  }
  return reduce(b, level, order, s);
}

}  // namespace

GenerateResult generate(int columns, int rows, std::uint8_t level, std::uint64_t seed,
                        const GenerateSettings& settings) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  GenerateResult result;
  columns = std::clamp(columns, kMinSide, kMaxSide);
  rows = std::clamp(rows, kMinSide, kMaxSide);
  level = std::min<std::uint8_t>(level, glTrial);
  const auto limit =
      std::chrono::milliseconds(settings.timeLimitMs > 0 ? settings.timeLimitMs : kDefaultTimeLimitMs);
  auto elapsedMs = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - started).count(); };
  auto mustStop = [&] {
    if (cancelled(settings)) return true;
    if (settings.maxTries > 0 && result.tries >= settings.maxTries) return true;
    if (Clock::now() - started >= limit) {
      result.timedOut = true;
      return true;
    }
    return false;
  };
  Random rng(seed);
  const int n = columns * rows;
  std::vector<std::uint8_t> order(static_cast<std::size_t>(n));
  auto shuffled = [&]() -> const std::vector<std::uint8_t>& {
    for (int c = 1; c <= n; ++c) order[std::size_t(c - 1)] = std::uint8_t(c);
    rng.shuffle(order.begin(), order.end());
    return order;
  };
  // One reduction graded: true when it is the puzzle asked for, which then is the result.
  auto settle = [&](Board& b) {
    ++result.tries;
    if (settings.triesDone) settings.triesDone->store(result.tries, std::memory_order_relaxed);
    initOptions(b);
    const Grade grade = gradePuzzle(b);
    ++result.reached[grade.level];
    if (grade.level == glInvalid || (level != kAnyLevel && grade.level != level)) return false;
    result.ok = true;
    result.board = b;
    result.grade = grade;
    for (int c = 1; c <= n; ++c) result.givens += b.cells[c].status == csGiven ? 1 : 0;
    return true;
  };

  while (!mustStop()) {
    Board filled;
    drawFilledBoard(filled, columns, rows, rng);
    Board b = filled;
    const bool fromAbove = level >= glMedium && level <= glVeryHard;
    if (fromAbove ? !reduceFromAbove(b, filled, level, shuffled(), settings)
                  : !reduce(b, level, shuffled(), settings))
      break;
    if (settle(b)) break;
  }
  result.cancelled = !result.ok && cancelled(settings);
  if (result.ok) result.timedOut = false;
  result.elapsedMs = elapsedMs();
  return result;
}

std::string generatedFileName(int columns, int rows, std::uint8_t level, std::uint64_t seed) {
  return "murx_" + std::to_string(columns) + "x" + std::to_string(rows) + "_L" + std::to_string(level) + "_" +
         std::to_string(seed) + ".murv";
}

bool parseUnsigned64(std::string_view text, std::uint64_t& value) {
  if (text.empty()) return false;
  std::uint64_t v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    const auto digit = std::uint64_t(c - '0');
    if (v > (UINT64_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  value = v;
  return true;
}

}  // namespace murvel
