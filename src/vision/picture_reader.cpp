// The whole reading: decode, find the board, count, classify, read, and let the solver settle what stayed
// in doubt.
#include "vision/picture_reader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <opencv2/imgproc.hpp>
#include <optional>

#include "model/solver.h"
#include "vision/steps.h"

namespace murvel::vision {

namespace {

constexpr std::uint64_t kNodeLimit = 200'000;  // per solver run while settling doubts
// Eight doubts give at most 28 pairs, which bounds the solver runs spent on pairs however many
// doubts a picture leaves.
constexpr int kPairDoubts = 8;                 // doubts tried two at a time

// Counts stay 0 and `unique` stays false in a failed reading, so callers look at `ok()` before
// using the rest.
PictureReading failure(ReadError e, std::string message) {
  PictureReading r;
  r.error = e;
  r.message = std::move(message);
  return r;
}

std::string countText(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// One thing the picture left open: an edge (border or not) or a digit (this one or the runner-up).
struct Doubt {
  // Same scale as the edge and digit doubts: 0 is sure, 1 is a coin toss.
  float doubt;
  bool edge;
  bool vertical;
  // Zero-based position in `Draft::vertical`, `horizontal` or `digits`, chosen by `edge` and
  // `vertical`.
  std::size_t index;
  // Used for digits only; an edge has just one other state, so it carries 0 here.
  std::uint8_t other;
};

// Digits holds the printed digits only: they alone make the puzzle. What was written by hand is put in
// after the puzzle is settled.
struct Draft {
  int columns, rows;
  std::vector<std::uint8_t> vertical, horizontal, digits;
};

PictureReading build(const Draft& d) {
  return buildReading(d.columns, d.rows, d.vertical, d.horizontal, d.digits);
}

// Turning an edge twice restores it, but a digit is overwritten, so applying the same digit doubt
// again changes nothing. `settle` has to allow for that difference.
void apply(Draft& d, const Doubt& x) {
  if (x.edge)
    (x.vertical ? d.vertical : d.horizontal)[x.index] ^= 1;
  else
    d.digits[x.index] = x.other;
}

// Returns the 1-based cells a doubt touches: one for a digit, both neighbours for an edge. Rows of
// vertical edges are one shorter than rows of cells: with 9 columns, vertical index 10 is r = 1, c
// = 2, giving cells 12 and 13, while horizontal index 10 gives cells 11 and 20.
std::vector<std::uint8_t> cellsOf(const Draft& d, const Doubt& x) {
  if (!x.edge) return {std::uint8_t(x.index + 1)};
  if (x.vertical) {
    const int r = int(x.index) / (d.columns - 1), c = int(x.index) % (d.columns - 1);
    return {std::uint8_t(r * d.columns + c + 1), std::uint8_t(r * d.columns + c + 2)};
  }
  return {std::uint8_t(x.index + 1), std::uint8_t(x.index + std::size_t(d.columns) + 1)};
}

Verdict judge(const PictureReading& r) {
  if (!r.ok()) return Verdict::unusable;
  SolveSettings s;
  // A second solution already disproves uniqueness, so there is no need to look for more.
  s.limit = 2;
  s.nodeLimit = kNodeLimit;
  return solve(r.board, s).verdict;
}

// The first reading, then each doubt turned, then pairs of the largest doubts: the first reading with
// exactly one solution wins. Doubts whose other reading also has exactly one solution stay uncertain.
PictureReading settle(Draft draft, std::vector<Doubt> doubts, Draft* settled) {
  std::sort(doubts.begin(), doubts.end(), [](const Doubt& a, const Doubt& b) { return a.doubt > b.doubt; });
  PictureReading first = build(draft);
  Verdict v = judge(first);
  Draft chosen = draft;
  bool found = v == Verdict::one;
  for (std::size_t i = 0; !found && i < doubts.size(); ++i) {
    Draft t = draft;
    apply(t, doubts[i]);
    if (judge(build(t)) == Verdict::one) chosen = t, found = true;
  }
  const std::size_t pairs = std::min<std::size_t>(doubts.size(), kPairDoubts);
  for (std::size_t i = 0; !found && i < pairs; ++i)
    for (std::size_t j = i + 1; !found && j < pairs; ++j) {
      Draft t = draft;
      apply(t, doubts[i]);
      apply(t, doubts[j]);
      if (judge(build(t)) == Verdict::one) chosen = t, found = true;
    }
  if (!found) {
    // No reading settles it: keep the first that makes a puzzle at all, and doubt everything doubtful.
    if (!first.ok())
      for (std::size_t i = 0; i < doubts.size(); ++i) {
        Draft t = draft;
        apply(t, doubts[i]);
        if (build(t).ok()) {
          chosen = t;
          break;
        }
      }
    PictureReading r = build(chosen);
    *settled = chosen;
    if (!r.ok()) {
      if (first.ok()) return r;
      *settled = draft;
      return first;
    }
    // A board that cannot be solved at all was misread, or is no puzzle: never a reading to go on with.
    if (judge(r) == Verdict::none)
      return failure(ReadError::noSolution, "het gelezen bord heeft geen oplossing");
    for (const Doubt& x : doubts)
      for (std::uint8_t c : cellsOf(draft, x)) r.uncertain.push_back(c);
    std::sort(r.uncertain.begin(), r.uncertain.end());
    r.uncertain.erase(std::unique(r.uncertain.begin(), r.uncertain.end()), r.uncertain.end());
    return r;
  }
  PictureReading r = build(chosen);
  *settled = chosen;
  r.unique = true;
  for (const Doubt& x : doubts) {
    Draft t = chosen;
    // Turn the doubt away from what the chosen reading says.
    Doubt y = x;
    if (!x.edge && chosen.digits[x.index] == x.other) y.other = draft.digits[x.index];
    apply(t, y);
    if (judge(build(t)) == Verdict::one)
      for (std::uint8_t c : cellsOf(draft, x)) r.uncertain.push_back(c);
  }
  std::sort(r.uncertain.begin(), r.uncertain.end());
  r.uncertain.erase(std::unique(r.uncertain.begin(), r.uncertain.end()), r.uncertain.end());
  return r;
}

constexpr float kDoubtful = 0.35f;       // below this a reading is taken as sure
constexpr double kLeastPencilCell = 30;  // picture pixels a cell needs before a hand is told from print

// Where the reading lies in the picture, for a person to check it.
void place(PictureReading& r, const Rectified& flat, const Grid& grid, const cv::Mat& picture) {
  r.pictureWidth = picture.cols;
  r.pictureHeight = picture.rows;
  const double x0 = grid.xs.front(), x1 = grid.xs.back(), y0 = grid.ys.front(), y1 = grid.ys.back();
  const cv::Point2d corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (int i = 0; i < 4; ++i) {
    const cv::Vec3d p = flat.toPicture * cv::Vec3d(corners[i].x, corners[i].y, 1.0);
    r.outline[std::size_t(i)] = {float(p[0] / p[2]), float(p[1] / p[2])};
  }
  for (double x : grid.xs) r.gridX.push_back(float((x - x0) / (x1 - x0)));
  for (double y : grid.ys) r.gridY.push_back(float((y - y0) / (y1 - y0)));
}

// What each cell holds, and the digits written by hand entered on the settled board: a board with any
// such digit is a puzzle being solved. A hand-written digit the board does not allow (too large for its
// group, or beside the same digit) is left out and its cell marked uncertain.
void addCells(PictureReading& r, const Draft& settled, const std::vector<CellDigit>& read) {
  const std::size_t n = read.size();
  r.cells.assign(n, {});
  std::vector<std::uint8_t> extra;
  for (std::size_t i = 0; i < n; ++i) {
    CellReading& c = r.cells[i];
    const CellDigit& d = read[i];
    const bool doubted = std::binary_search(r.uncertain.begin(), r.uncertain.end(), std::uint8_t(i + 1));
    if (!d.pencil) {
      c.digit = settled.digits[i];
      c.ink = c.digit ? CellInk::printed : CellInk::none;
      const float doubt = c.digit ? std::max(d.doubt, d.inkDoubt) : d.digit ? 0.0f : d.doubt;
      c.sure = std::uint8_t(std::lround(100 * (1 - std::clamp(doubt, 0.0f, 1.0f))));
      if (doubted) c.sure = std::min<std::uint8_t>(c.sure, 50);
      // Print by what the puzzle needs, not by its looks: a person checks it.
      if (c.digit && d.inkDoubt >= kDoubtful) extra.push_back(std::uint8_t(i + 1));
      continue;
    }
    c.ink = CellInk::pencil;
    c.digit = d.digit;
    c.sure = std::uint8_t(std::lround(100 * (1 - std::clamp(std::max(d.doubt, d.inkDoubt), 0.0f, 1.0f))));
    TCell& cell = r.board.cells[i + 1];
    if (d.mark) {
      c.sure = 0;
      extra.push_back(std::uint8_t(i + 1));
      continue;
    }
    if (cell.status == csEmpty) placeDigit(r.board, std::uint8_t(i + 1), d.digit, csEntered);
    if (cell.status != csEntered || cell.digit != d.digit) {
      c.sure = 0;
      extra.push_back(std::uint8_t(i + 1));
      continue;
    }
    r.mode = mdSearch;
    if (std::max(d.doubt, d.inkDoubt) >= kDoubtful) extra.push_back(std::uint8_t(i + 1));
  }
  r.uncertain.insert(r.uncertain.end(), extra.begin(), extra.end());
  std::sort(r.uncertain.begin(), r.uncertain.end());
  r.uncertain.erase(std::unique(r.uncertain.begin(), r.uncertain.end()), r.uncertain.end());
}

// A puzzle's givens are few: take one away and the solution is no longer unique. Entries enough to fix
// the solution on their own mostly hold some to spare.
int spareDigits(const Draft& d) {
  constexpr int kTried = 12;
  std::vector<std::size_t> placed;
  for (std::size_t i = 0; i < d.digits.size(); ++i)
    if (d.digits[i]) placed.push_back(i);
  int spare = 0;
  const std::size_t step = std::max<std::size_t>(1, placed.size() / kTried);
  for (std::size_t k = 0; k < placed.size(); k += step) {
    Draft t = d;
    t.digits[placed[k]] = 0;
    spare += judge(build(t)) == Verdict::one;
  }
  return spare;
}

int givenCount(const Draft& d) {
  return int(std::count_if(d.digits.begin(), d.digits.end(), [](std::uint8_t x) { return x != 0; }));
}

// Which of the digits lighter than sure print are print after all: those the puzzle needs. The darkest are
// taken as givens, as many as it takes for one solution; of those, any the solution does without, the
// lightest first, is a hand after all (a puzzle's givens are few: each one is needed). A hand left as an
// entry is far better than one made a given. When no count gives one solution, only the nearly sure print
// stays print. One the puzzle needs that looks surely hand-written stays a given in doubt, for a person to
// check (light print looks so too). A misread print digit can make the puzzle want hands it does not need: where a doubtful
// print digit's other reading settles it with fewer light digits, that reading is taken. On a screen what
// is drawn in another ink than the digits' comes in marked (options, hint marks) and is tried last.
void settleHand(int cols, int rows, const Edges& edges, std::vector<CellDigit>& cells) {
  constexpr double kNearlyPrint = 0.85;
  constexpr std::size_t kTurned = 4;  // doubtful print digits whose other reading is tried
  Draft d{cols, rows, edges.vertical, edges.horizontal, std::vector<std::uint8_t>(cells.size(), 0)};
  std::vector<std::size_t> light, doubtful;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i].digit) continue;
    if (cells[i].pencil) {
      light.push_back(i);
    } else {
      d.digits[i] = cells[i].digit;
      if (cells[i].second && cells[i].doubt >= kDoubtful) doubtful.push_back(i);
    }
  }
  if (light.empty()) return;
  std::stable_sort(light.begin(), light.end(),
                   [&](std::size_t a, std::size_t b) { return cells[a].printLike > cells[b].printLike; });
  auto with = [&](const Draft& base, std::size_t count) {
    Draft t = base;
    for (std::size_t j = 0; j < count; ++j) t.digits[light[j]] = cells[light[j]].digit;
    return t;
  };
  auto unique = [&](const Draft& base, std::size_t count) {
    return judge(build(with(base, count))) == Verdict::one;
  };
  // The least count of light digits that settles the puzzle; none when even all of them do not.
  // More givens never make a unique solution ambiguous: halving finds it.
  auto needed = [&](const Draft& base) -> std::optional<std::size_t> {
    if (unique(base, 0)) return 0;
    if (!unique(base, light.size())) return std::nullopt;
    std::size_t lo = 0, hi = light.size();
    while (hi - lo > 1) (unique(base, (lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
    return hi;
  };
  auto makePrint = [&](std::size_t j, float doubt) {
    cells[light[j]].pencil = cells[light[j]].mark = false;
    cells[light[j]].inkDoubt = doubt;
  };
  std::optional<std::size_t> count = needed(d);
  if (count != 0) {
    std::stable_sort(doubtful.begin(), doubtful.end(),
                     [&](std::size_t a, std::size_t b) { return cells[a].doubt > cells[b].doubt; });
    std::optional<std::size_t> turned;
    for (std::size_t k = 0; k < std::min(doubtful.size(), kTurned); ++k) {
      Draft t = d;
      t.digits[doubtful[k]] = cells[doubtful[k]].second;
      const std::optional<std::size_t> c = needed(t);
      if (c && (!count || *c < *count)) count = c, turned = doubtful[k];
    }
    if (turned) {
      CellDigit& c = cells[*turned];
      std::swap(c.digit, c.second);
      d.digits[*turned] = c.digit;
    }
  }
  if (!count) {
    for (std::size_t j = 0; j < light.size(); ++j)
      if (cells[light[j]].printLike >= kNearlyPrint) makePrint(j, 0.5f);
    return;
  }
  d = with(d, *count);
  for (std::size_t j = *count; j-- > 0;) {
    Draft t = d;
    t.digits[light[j]] = 0;
    if (judge(build(t)) == Verdict::one)
      d = t;
    else
      makePrint(j, cells[light[j]].printLike < kSurelyHand ? 0.5f : 0.3f);
  }
}

struct Attempt {
  PictureReading reading;
  Draft settled;
};

// The first reading settled by the solver: printed digits are the givens, the others come in after.
Attempt attempt(int cols, int rows, const Edges& edges, const std::vector<CellDigit>& cells) {
  Draft d{cols, rows, edges.vertical, edges.horizontal, {}};
  std::vector<Doubt> doubts;
  for (std::size_t i = 0; i < edges.vertical.size(); ++i)
    if (edges.verticalDoubt[i] >= kDoubtful) doubts.push_back({edges.verticalDoubt[i], true, true, i, 0});
  for (std::size_t i = 0; i < edges.horizontal.size(); ++i)
    if (edges.horizontalDoubt[i] >= kDoubtful)
      doubts.push_back({edges.horizontalDoubt[i], true, false, i, 0});
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool printed = cells[i].digit && !cells[i].pencil;
    d.digits.push_back(printed ? cells[i].digit : 0);
    // An empty cell in doubt holds ink that may be a digit whose stroke broke.
    const bool emptyInDoubt = !cells[i].digit && cells[i].second;
    if ((printed || emptyInDoubt) && cells[i].doubt >= kDoubtful)
      doubts.push_back({cells[i].doubt, false, false, i, cells[i].second});
  }
  Attempt a{{}, d};
  a.reading = settle(d, std::move(doubts), &a.settled);
  if (a.reading.ok()) addCells(a.reading, a.settled, cells);
  return a;
}

int rank(const Attempt& a) {
  return !a.reading.ok() ? 0 : a.reading.unique ? 2 : 1;
}

// On a screen givens and entries have a colour each, and which is which differs from one look to the
// next. The givens are the digits that make a puzzle: of the two ways round, the one that reads as a
// puzzle with one solution; when both do, the one whose givens have fewer to spare, then fewer givens.
Attempt byColour(int cols, int rows, const Edges& edges, std::vector<CellDigit> cells) {
  Attempt asRead = attempt(cols, rows, edges, cells);
  for (CellDigit& c : cells)
    if (c.digit && !c.mark) c.pencil = !c.pencil;
  Attempt flipped = attempt(cols, rows, edges, cells);
  const int a = rank(asRead), b = rank(flipped);
  if (a != b) return a > b ? asRead : flipped;
  if (a == 2) {
    const int sa = spareDigits(asRead.settled), sb = spareDigits(flipped.settled);
    if (sa != sb) return sa < sb ? asRead : flipped;
  }
  return givenCount(flipped.settled) < givenCount(asRead.settled) ? flipped : asRead;
}

// The reading of one board candidate; nullopt when it shows no grid of a usable size (the size it did
// show, if any, is kept in `size`).
std::optional<PictureReading> readCandidate(const cv::Mat& gray, const cv::Mat& bgr, const Quad& q,
                                            std::optional<std::array<int, 2>>& size) {
  const Rectified seen = rectify(gray, bgr, q);
  // Lines are grey in every layout; bright colour over them is what play leaves on a screen (the
  // selection, rings, hint marks) and no line. Digits keep the darker colours givens and entries have.
  const Rectified flat{withoutColour(seen, 100), seen.bgr};
  const cv::Mat digitGray = seen.gray;
  const auto grid = findGrid(flat.gray);
  if (!grid) return std::nullopt;
  const int cols = grid->columns(), rows = grid->rows();
  if (cols < kMinSide || cols > kMaxSide || rows < kMinSide || rows > kMaxSide) {
    if (!size) size = std::array<int, 2>{cols, rows};
    return std::nullopt;
  }
  const Edges edges = classifyEdges(flat, *grid);
  std::vector<CellDigit> cells = readDigits(digitGray, *grid);
  // A hand is told from print only where the picture's cells have pixels enough.
  const double pictureCell = std::min(std::hypot(q[1].x - q[0].x, q[1].y - q[0].y) / cols,
                                      std::hypot(q[3].x - q[0].x, q[3].y - q[0].y) / rows);
  const InkSplit inks = classifyInk(seen.bgr, digitGray, *grid, cells, pictureCell >= kLeastPencilCell);
  if (inks == InkSplit::pencil) settleHand(cols, rows, edges, cells);
  PictureReading r = (inks == InkSplit::colourEitherWay ? byColour(cols, rows, edges, cells)
                                                        : attempt(cols, rows, edges, cells))
                         .reading;
  if (r.ok()) place(r, seen, *grid, gray);
  return r;
}

// Candidates largest first. A frame around the board (a page's edge, a box in a photo) comes before the
// board itself, so a candidate whose reading cannot be right makes way for the next one: the first
// reading with one solution wins, else the first usable one, else the first failure says why.
PictureReading readGray(const cv::Mat& gray, const cv::Mat& bgr) {
  std::optional<std::array<int, 2>> size;
  std::optional<PictureReading> best;
  for (const Quad& q : findBoardCandidates(gray)) {
    std::optional<PictureReading> r = readCandidate(gray, bgr, q, size);
    if (!r) continue;
    if (r->ok() && r->unique) return *std::move(r);
    if (!best || (r->ok() && !best->ok())) best = std::move(r);
  }
  if (best) return *std::move(best);
  if (size)
    return failure(ReadError::sizeOutOfRange, "bord van " + std::to_string((*size)[0]) + " x " +
                                                  std::to_string((*size)[1]) +
                                                  " cellen gevonden; kolommen en rijen moeten 4 tot 15 zijn");
  return failure(ReadError::noBoard, "geen puzzel gevonden in de afbeelding");
}

// A screenshot cut through the board's frame shows ink running along the picture's edge: the frame is
// drawn back there, on a margin of paper, so the board is closed again. Elsewhere the margin changes
// nothing.
void closeCutFrame(cv::Mat& gray, cv::Mat& bgr) {
  gray = inkDarkOnLight(gray);
  const int paper = medianLevel(gray);
  double least = 0;
  cv::minMaxLoc(gray, &least);
  const int ink = int(least);
  const int dark = paper - (paper - ink) / 2;
  // Thin lines may be a pale grey: what runs into the edge counts from a quarter of the way to the ink.
  const int faint = paper - (paper - ink) / 4;
  const int w = gray.cols, h = gray.rows;
  // Cut: ink along much of the edge (the frame cut lengthwise), or lines that run into it (cut beyond).
  // The frame goes back from the first ink along the edge to the last: a board cut on one side only
  // has paper beyond its other sides, where no frame belongs.
  struct Span {
    bool cut = false;
    int from = 0, to = 0;
  };
  auto cut = [&](cv::Rect strip) {
    Span s;
    cv::Mat along;
    cv::reduce(gray(strip) < faint, along, strip.width > strip.height ? 0 : 1, cv::REDUCE_MAX);
    int runs = 0, first = -1, last = -1;
    for (int i = 0; i < int(along.total()); ++i) {
      if (!along.at<std::uint8_t>(i)) continue;
      runs += i == 0 || !along.at<std::uint8_t>(i - 1);
      if (first < 0) first = i;
      last = i;
    }
    s.cut = runs >= 4 || cv::countNonZero(gray(strip) < dark) > 0.3 * strip.area();
    s.from = first, s.to = last + 1;
    return s;
  };
  Span sides[4] = {cut({0, 0, 2, h}), cut({0, 0, w, 2}), cut({w - 2, 0, 2, h}), cut({0, h - 2, w, 2})};
  // Where the side across the corner is cut as well, the board runs on to the corner.
  for (int k = 0; k < 4; ++k) {
    const bool vertical = k % 2 == 0;
    if (sides[vertical ? 1 : 0].cut) sides[k].from = 0;
    if (sides[vertical ? 3 : 2].cut) sides[k].to = vertical ? h : w;
  }
  const int pad = std::max(4, std::min(w, h) / 100);
  cv::copyMakeBorder(gray, gray, pad, pad, pad, pad, cv::BORDER_CONSTANT, cv::Scalar(paper));
  cv::copyMakeBorder(bgr, bgr, pad, pad, pad, pad, cv::BORDER_REPLICATE);
  const int line = std::max(2, pad / 2);
  for (int k = 0; k < 4; ++k) {
    const Span& s = sides[k];
    if (!s.cut) continue;
    // Each line a little longer than its span, so that two lines meet at a cut corner.
    const int from = pad + s.from - line, length = s.to - s.from + 2 * line;
    const cv::Rect r = k == 0   ? cv::Rect(pad - line, from, line, length)
                       : k == 1 ? cv::Rect(from, pad - line, length, line)
                       : k == 2 ? cv::Rect(pad + w, from, line, length)
                                : cv::Rect(from, pad + h, length, line);
    gray(r & cv::Rect(0, 0, gray.cols, gray.rows)).setTo(ink);
  }
}

PictureReading readBgr(const cv::Mat& picture) {
  if (picture.cols < 8 || picture.rows < 8)
    return failure(ReadError::noBoard, "geen puzzel gevonden in de afbeelding");
  cv::Mat gray, bgr = picture;
  cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
  try {
    closeCutFrame(gray, bgr);
    return readGray(gray, bgr);
  } catch (const cv::Exception&) {
    // A picture OpenCV cannot work on (too small for a step, say) holds no board we could read.
    return failure(ReadError::noBoard, "geen puzzel gevonden in de afbeelding");
  }
}

}  // namespace

// Cells count from 1, row by row: with 9 columns, cell 41 gives 40 / 9 = 4, row E, and 40 % 9 + 1
// = 5, so "E5".
std::string cellLabel(int columns, int cell) {
  if (columns <= 0 || cell <= 0) return "?";
  return std::string(1, char('A' + (cell - 1) / columns)) + std::to_string((cell - 1) % columns + 1);
}

PictureReading buildReading(int cols, int rows, const std::vector<std::uint8_t>& vertical,
                            const std::vector<std::uint8_t>& horizontal,
                            const std::vector<std::uint8_t>& digits) {
  const int n = cols * rows;
  // Areas of cells joined by edges that are no border.
  std::vector<int> parent(static_cast<std::size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  std::function<int(int)> root = [&](int a) {
    return parent[std::size_t(a)] == a ? a : parent[std::size_t(a)] = root(parent[std::size_t(a)]);
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int i = r * cols + c;
      if (c + 1 < cols && !vertical[std::size_t(r * (cols - 1) + c)])
        parent[std::size_t(root(i))] = root(i + 1);
      if (r + 1 < rows && !horizontal[std::size_t(i)]) parent[std::size_t(root(i))] = root(i + cols);
    }
  std::vector<int> areaSize(std::size_t(n), 0);
  for (int i = 0; i < n; ++i) ++areaSize[std::size_t(root(i))];
  for (int i = 0; i < n; ++i)
    if (areaSize[std::size_t(root(i))] > kMaxGroupSize)
      return failure(ReadError::groupTooLarge, "groep van " + std::to_string(areaSize[std::size_t(root(i))]) +
                                                   " cellen bij " + cellLabel(cols, i + 1) + ", hoogstens 5");
  for (int i = 0; i < n; ++i)
    if (digits[std::size_t(i)] > areaSize[std::size_t(root(i))])
      return failure(ReadError::digitTooBig, "cijfer " + std::to_string(digits[std::size_t(i)]) + " op " +
                                                 cellLabel(cols, i + 1) + " te groot voor een groep van " +
                                                 countText(areaSize[std::size_t(root(i))], "cel", "cellen"));

  PictureReading r;
  Board& b = r.board;
  b.hCount = std::uint8_t(cols);
  b.vCount = std::uint8_t(rows);
  resetLines(b);
  for (int i = 0; i < n; ++i) {
    TCell& cell = b.cells[std::size_t(i + 1)];
    if (i % cols + 1 < cols && root(i) != root(i + 1)) {
      cell.lines |= lnRight;
      b.cells[std::size_t(i + 2)].lines |= lnLeft;
    }
    if (i + cols < n && root(i) != root(i + cols)) {
      cell.lines |= lnBottom;
      b.cells[std::size_t(i + cols + 1)].lines |= lnTop;
    }
  }
  if (buildGroups(b) != 0) return failure(ReadError::groupTooLarge, "meer groepen dan een puzzel kan hebben");
  for (int i = 0; i < n; ++i) {
    TCell& cell = b.cells[std::size_t(i + 1)];
    cell.digit = digits[std::size_t(i)];
    cell.status = cell.digit ? csGiven : csEmpty;
    r.digits += cell.digit ? 1 : 0;
  }
  initOptions(b);
  r.columns = cols;
  r.rows = rows;
  r.groups = b.groupCount;
  return r;
}

PictureReading readPicture(std::span<const std::uint8_t> bytes) {
  const Decoded d = decodePicture(bytes);
  switch (d.error) {
    case ReadError::emptyFile:
      return failure(d.error, "leeg bestand");
    case ReadError::tooLarge:
      return failure(d.error, "afbeelding te groot: meer dan 50 megapixels");
    case ReadError::none:
      return readBgr(d.bgr);
    default:
      return failure(ReadError::undecodable, "geen afbeelding die gelezen kan worden (PNG of JPEG)");
  }
}

PictureReading readPicture(const PixelView& px) {
  if (!px.data || px.width <= 0 || px.height <= 0) return failure(ReadError::emptyFile, "lege afbeelding");
  if (std::int64_t(px.width) * px.height > kMaxPixels)
    return failure(ReadError::tooLarge, "afbeelding te groot: meer dan 50 megapixels");
  static constexpr int kTypes[] = {CV_8UC1, CV_8UC3, CV_8UC4, CV_8UC3, CV_8UC4};
  static constexpr int kCodes[] = {cv::COLOR_GRAY2BGR, -1, cv::COLOR_BGRA2BGR, cv::COLOR_RGB2BGR,
                                   cv::COLOR_RGBA2BGR};
  const auto f = std::size_t(px.format);
  const cv::Mat view(px.height, px.width, kTypes[f], const_cast<std::uint8_t*>(px.data), px.stride);
  cv::Mat bgr;
  if (kCodes[f] < 0)
    bgr = view;
  else
    cv::cvtColor(view, bgr, kCodes[f]);
  return readBgr(bgr);
}

std::string readingSummary(const PictureReading& r) {
  std::string s = "ingelezen: " + std::to_string(r.columns) + " x " + std::to_string(r.rows) + ", " +
                  countText(r.groups, "groep", "groepen") + ", " + countText(r.digits, "cijfer", "cijfers");
  if (!r.uncertain.empty()) s += "; " + countText(int(r.uncertain.size()), "cel", "cellen") + " onzeker";
  return s;
}

}  // namespace murvel::vision
