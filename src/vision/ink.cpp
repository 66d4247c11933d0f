// Which digits were printed and which were added: on a screen entries take a colour of their own; on
// paper a hand-written digit is lighter than print.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>

#include "vision/colour.h"
#include "vision/steps.h"

namespace murvel::vision {

namespace {

struct Ink {
  std::size_t cell;
  double contrast;  // how far the ink lies below the paper, share of the paper's light
  cv::Vec2d hue;    // a and b of the ink's colour
  bool tinted;      // on paper of a colour
  cv::Vec2d paper;  // a and b of the paper around it
  bool flat;        // most of its paper of one exact level, as a screen draws it (no noise, no grain)
};

constexpr double kTinted = 8;  // a and b of paper that has a colour

// How far a cell's ink lies from an ink's hue and darkness: a red mark is as warm as a maroon given, and
// lighter.
constexpr double kSameInk = 16;
double inkDistance(const Ink& k, cv::Vec2d hue, double contrast) {
  return cv::norm(k.hue - hue) + 40 * std::abs(k.contrast - contrast);
}

// Cells whose ink has one hue, tightly: a screen draws each kind of digit in one exact colour. Only cells
// on plain paper: on a tint what blends in of it shifts the ink's hue.
struct InkGroup {
  cv::Vec2d hue{0, 0};
  double contrast = 0;
  std::vector<std::size_t> members;  // indices into the inks
  double match = 0;                  // mean over the members
  double spread = 0;                 // root mean square distance of the members' hues from the group's
  double contrastSpread = 0;         // and of their contrasts
};
std::vector<InkGroup> groupsByHue(const std::vector<Ink>& inks, const std::vector<CellDigit>& cells) {
  std::vector<InkGroup> groups;
  for (std::size_t i = 0; i < inks.size(); ++i) {
    if (inks[i].tinted) continue;
    InkGroup* home = nullptr;
    double nearest = kSameInk;
    for (InkGroup& g : groups)
      if (const double d = inkDistance(inks[i], g.hue, g.contrast); d < nearest) nearest = d, home = &g;
    if (!home) home = &groups.emplace_back();
    const double n = double(home->members.size());
    home->hue = (home->hue * n + inks[i].hue) / (n + 1);
    home->contrast = (home->contrast * n + inks[i].contrast) / (n + 1);
    home->members.push_back(i);
  }
  for (InkGroup& g : groups) {
    for (std::size_t i : g.members)
      g.match += cells[inks[i].cell].match, g.spread += std::pow(cv::norm(inks[i].hue - g.hue), 2),
          g.contrastSpread += std::pow(inks[i].contrast - g.contrast, 2);
    g.match /= double(g.members.size());
    g.spread = std::sqrt(g.spread / double(g.members.size()));
    g.contrastSpread = std::sqrt(g.contrastSpread / double(g.members.size()));
  }
  std::stable_sort(groups.begin(), groups.end(),
                   [](const InkGroup& a, const InkGroup& b) { return a.members.size() > b.members.size(); });
  return groups;
}

// Two inks far apart in hue, each drawn as digits are: the givens' and the entries'. Givens are the warmer
// of the two (the program draws them maroon or orange beside black or white entries, black beside blue
// ones, as most puzzle apps do); with no clear difference in warmth the caller settles which is which.
// A cell in an ink of neither kind, or whose glyph is no good digit, holds a hint mark (drawn in the
// hints' colours, or as boxes in the givens'): it is left out, in doubt.
InkSplit splitByColour(const std::vector<Ink>& inks, std::vector<CellDigit>& cells) {
  constexpr double kApart = 25;        // hue distance between two inks
  constexpr double kDigitLike = 0.85;  // glyph match of a digit a screen draws
  constexpr double kTight = 6;         // hue spread of an ink a screen draws: photos and scans scatter more
  constexpr double kWarmer = 15;       // difference in yellow over blue that tells the givens
  const std::vector<InkGroup> groups = groupsByHue(inks, cells);
  if (groups.empty()) return InkSplit::none;
  // Options and marks are drawn lighter than any digit (grey options can outnumber the digits).
  constexpr double kDigitInk = 0.65;  // least darkness of a digit's ink, share of the darkest ink's
  double darkest = 0;
  for (const InkGroup& g : groups) darkest = std::max(darkest, g.contrast);
  auto digitInk = [&](const InkGroup& g) {
    return g.contrast >= kDigitInk * darkest && g.match >= kDigitLike && g.spread <= kTight;
  };
  const InkGroup* a = nullptr;
  const InkGroup* b = nullptr;
  for (const InkGroup& g : groups)
    if (digitInk(g) && !a)
      a = &g;
    else if (digitInk(g) && cv::norm(g.hue - a->hue) > kApart) {
      b = &g;
      break;
    }
  if (!b) {
    // One ink drawn exactly, as on a screen: what is lighter or of another colour is options or marks,
    // unless the puzzle needs it.
    constexpr double kExact = 1, kExactContrast = 0.02;  // a photo's light and noise vary more
    const auto flat = std::count_if(inks.begin(), inks.end(), [](const Ink& k) { return k.flat; });
    if (!a || a->spread > kExact || a->contrastSpread > kExactContrast || a->members.size() < 3 ||
        flat * 2 <= std::ptrdiff_t(inks.size()))
      return InkSplit::none;
    bool other = false;
    for (const Ink& k : inks)
      if (inkDistance(k, a->hue, a->contrast) > kSameInk || cells[k.cell].match < kDigitLike ||
          k.contrast < kDigitInk * darkest) {
        CellDigit& c = cells[k.cell];
        c.pencil = c.mark = true, c.printLike = 0, c.inkDoubt = 1, other = true;
      }
    return other ? InkSplit::pencil : InkSplit::none;
  }
  const bool fixed = std::abs(a->hue[1] - b->hue[1]) >= kWarmer;
  // Entries: the cooler ink; or, left to the caller, the one farther from grey.
  if (fixed ? a->hue[1] < b->hue[1] : cv::norm(a->hue) > cv::norm(b->hue)) std::swap(a, b);
  for (const Ink& k : inks) {
    CellDigit& c = cells[k.cell];
    const double da = inkDistance(k, a->hue, a->contrast), db = inkDistance(k, b->hue, b->contrast);
    c.pencil = db < da;
    c.inkDoubt = float(std::clamp(1.0 - std::abs(da - db) / cv::norm(a->hue - b->hue), 0.0, 1.0));
    if (std::min(da, db) > kSameInk || c.match < kDigitLike || k.contrast < kDigitInk * darkest)
      c.pencil = true, c.mark = true, c.inkDoubt = 1;
  }
  return fixed ? InkSplit::colour : InkSplit::colourEitherWay;
}
}  // namespace

cv::Vec3f labOf(const cv::Vec3b& bgr) {
  cv::Vec3f unit(bgr[0] / 255.0f, bgr[1] / 255.0f, bgr[2] / 255.0f);
  const cv::Mat in(1, 1, CV_32FC3, &unit);
  cv::Mat out;
  bgrToLab(in, out);
  return out.at<cv::Vec3f>(0, 0);
}

cv::Mat withoutColour(const Rectified& board, int spread) {
  if (board.bgr.empty()) return board.gray;
  // How far a pixel's channels lie apart stands for its colourfulness: cheap, and enough to tell the
  // bright marks of a screen from grey lines and pastel fills.
  cv::Mat out;
  for (int y = 0; y < board.bgr.rows; ++y) {
    const cv::Vec3b* p = board.bgr.ptr<cv::Vec3b>(y);
    for (int x = 0; x < board.bgr.cols; ++x) {
      const int hi = std::max({p[x][0], p[x][1], p[x][2]}), lo = std::min({p[x][0], p[x][1], p[x][2]});
      if (hi - lo <= spread) continue;
      if (out.empty()) out = board.gray.clone();
      out.at<std::uint8_t>(y, x) = 255;
    }
  }
  return out.empty() ? board.gray : out;
}

InkSplit classifyInk(const cv::Mat& bgr, const cv::Mat& gray, const Grid& g, std::vector<CellDigit>& cells,
                     bool byDarkness) {
  const cv::Rect all(0, 0, gray.cols, gray.rows);
  std::vector<Ink> inks;
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.columns(); ++c) {
      const std::size_t i = std::size_t(r * g.columns() + c);
      if (!cells[i].digit) continue;
      // The middle of the crop: in a turned photo the cell's lines reach into its rim, darker than a hand.
      cv::Rect box = cellCrop(g, r, c);
      const int dx = box.width * 3 / 20, dy = box.height * 3 / 20;
      box = cv::Rect(box.x + dx, box.y + dy, std::max(1, box.width - 2 * dx),
                     std::max(1, box.height - 2 * dy)) &
            all;
      const cv::Mat crop = gray(box);
      const bool colour = !bgr.empty();
      std::vector<std::uint8_t> v(crop.begin<std::uint8_t>(), crop.end<std::uint8_t>());
      std::sort(v.begin(), v.end());
      const double paper = v[v.size() * 3 / 4], darkest = v.front();
      const double cut = paper - 0.5 * (paper - darkest);
      // The colour from the core of the strokes only: their rims blend with the paper.
      const double core = paper - 0.8 * (paper - darkest);
      std::vector<double> levels;
      cv::Vec2d hue(0, 0), paperHue(0, 0);
      double coreLight = 0, paperLight = 0;
      int cores = 0, papers = 0;
      for (int y = 0; y < crop.rows; ++y)
        for (int x = 0; x < crop.cols; ++x) {
          const std::uint8_t p = crop.at<std::uint8_t>(y, x);
          if (colour && p >= paper - 4 && (x + y) % 3 == 0) {
            const cv::Vec3f q = labOf(bgr.at<cv::Vec3b>(box.y + y, box.x + x));
            paperHue += cv::Vec2d(q[1], q[2]), paperLight += q[0], ++papers;
          }
          if (p >= cut) continue;
          levels.push_back(p);
          if (colour && p <= core) {
            const cv::Vec3f q = labOf(bgr.at<cv::Vec3b>(box.y + y, box.x + x));
            hue += cv::Vec2d(q[1], q[2]), coreLight += q[0];
            ++cores;
          }
        }
      if (levels.empty()) continue;
      // What of the paper's tint blends into the strokes is no colour of the ink: the nearer the strokes'
      // lightness lies to the paper's, seen from the ink's end (black, or white on a dark screen), the more.
      if (cores && papers) {
        hue /= double(cores), paperHue /= double(papers);
        coreLight /= cores, paperLight /= papers;
        const double share = coreLight <= paperLight ? coreLight / std::max(paperLight, 1.0)
                                                     : (100 - coreLight) / std::max(100 - paperLight, 1.0);
        hue -= paperHue * std::clamp(share, 0.0, 1.0);
      }
      // The strokes' core: blur lightens a thin stroke's rim, not its middle.
      const std::size_t at = levels.size() / 10;
      std::nth_element(levels.begin(), levels.begin() + std::ptrdiff_t(at), levels.end());
      const auto level = std::uint8_t(paper);
      const bool flat = std::count(v.begin(), v.end(), level) * 2 > std::ptrdiff_t(v.size());
      inks.push_back({i, (paper - levels[at]) / std::max(paper, 1.0), hue, cv::norm(paperHue) > kTinted,
                      paperHue, flat});
    }
  if (inks.size() < 2) return InkSplit::none;

  // Colour: on a screen each kind of digit has an ink of its own, drawn in exactly that colour.
  if (const InkSplit split = splitByColour(inks, cells); split != InkSplit::none) return split;

  if (!byDarkness) return InkSplit::none;
  // Darkness, tint and regularity beside the print's: a hand is lighter, mostly of a bluer grey, and
  // matches the print faces less well. The print is first the darkest tenth of the digits, then the tenth
  // most like print (a dark hand can be as dark as the print). What is not surely print is left to the
  // puzzle to settle.
  constexpr double kHueWeight = 0.02;  // per unit of yellow over blue
  // Where groups are told by tints, what blends in of each shifts the ink's hue its own way: no hue then.
  constexpr double kTintsApart = 6;
  cv::Vec2d meanPaper(0, 0);
  for (const Ink& k : inks) meanPaper += k.paper / double(inks.size());
  double paperSpread = 0;
  for (const Ink& k : inks) paperSpread += std::pow(cv::norm(k.paper - meanPaper), 2) / double(inks.size());
  const bool hued = std::sqrt(paperSpread) <= kTintsApart;
  std::vector<double> like(inks.size());
  for (std::size_t i = 0; i < inks.size(); ++i) like[i] = inks[i].contrast;
  for (int round = 0; round < 2; ++round) {
    std::vector<std::size_t> order(inks.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return like[a] > like[b]; });
    const std::size_t top = std::max<std::size_t>(2, inks.size() / 10);
    double print = 0, printHue = 0, printMatch = 0;
    for (std::size_t j = 0; j < top; ++j) {
      const Ink& k = inks[order[j]];
      print += k.contrast, printHue += k.hue[1], printMatch += cells[k.cell].match;
    }
    print /= double(top), printHue /= double(top), printMatch /= double(top);
    for (std::size_t i = 0; i < inks.size(); ++i) {
      const Ink& k = inks[i];
      like[i] = k.contrast / std::max(print, 0.05) + (hued ? kHueWeight * (k.hue[1] - printHue) : 0.0) +
                0.5 * (cells[k.cell].match - printMatch);
    }
  }
  // A hand shows in a digit surely lighter than print; print alone varies less (thin strokes blur), and
  // the rest is left to the puzzle only then, so that print no puzzle needs (a page with givens to spare)
  // stays print.
  if (std::none_of(like.begin(), like.end(), [](double x) { return x < kSurelyHand; })) return InkSplit::none;
  for (std::size_t i = 0; i < inks.size(); ++i) {
    CellDigit& c = cells[inks[i].cell];
    c.printLike = float(like[i]);
    c.pencil = like[i] < kSurelyPrint;
    c.inkDoubt =
        c.pencil ? float(std::clamp((like[i] - kSurelyHand) / (kSurelyPrint - kSurelyHand), 0.0, 1.0)) : 0.0f;
  }
  return InkSplit::pencil;
}

}  // namespace murvel::vision
