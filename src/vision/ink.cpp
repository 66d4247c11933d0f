// Which digits were printed and which were added: on a screen entries take a colour of their own; on
// paper a hand-written digit is lighter than print.
#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "vision/colour.h"
#include "vision/steps.h"

namespace murvel::vision {

namespace {

struct Ink {
  std::size_t cell;
  double contrast;  // how far the ink lies below the paper, share of the paper's light
  cv::Vec2d hue;    // a and b of the ink's colour
};

// Two groups of values along one line: the split point that leaves both sides tightest.
struct Split {
  double low = 0, high = 0, at = 0;
  double spread = 0;  // within the two groups
};
Split splitInTwo(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  Split best;
  double bestCost = 1e300;
  const std::size_t n = v.size();
  for (std::size_t k = 1; k < n; ++k) {
    double m1 = 0, m2 = 0;
    for (std::size_t i = 0; i < k; ++i) m1 += v[i];
    for (std::size_t i = k; i < n; ++i) m2 += v[i];
    m1 /= double(k), m2 /= double(n - k);
    double cost = 0;
    for (std::size_t i = 0; i < n; ++i) cost += std::pow(v[i] - (i < k ? m1 : m2), 2);
    if (cost < bestCost) bestCost = cost, best = {m1, m2, (v[k - 1] + v[k]) / 2, std::sqrt(cost / double(n))};
  }
  return best;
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
      const cv::Rect box = cellCrop(g, r, c) & all;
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
      // What of the paper's tint blends into the strokes is no colour of the ink.
      if (cores && papers) {
        hue /= double(cores), paperHue /= double(papers);
        hue -= paperHue * std::clamp(coreLight / cores / std::max(paperLight / papers, 1.0), 0.0, 1.0);
      }
      // The strokes' core: blur lightens a thin stroke's rim, not its middle.
      const std::size_t at = levels.size() / 10;
      std::nth_element(levels.begin(), levels.begin() + std::ptrdiff_t(at), levels.end());
      inks.push_back({i, (paper - levels[at]) / std::max(paper, 1.0), hue});
    }
  if (inks.size() < 2) return InkSplit::none;

  // Colour: two hues far apart, the entries' and the givens'. Which is which the caller settles; here the
  // hue farther from grey is taken as the entries'.
  {
    cv::Vec2d a = inks[0].hue, b = a;
    double far = -1;
    for (const Ink& k : inks)
      if (cv::norm(k.hue - inks[0].hue) > far) far = cv::norm(k.hue - inks[0].hue), b = k.hue;
    for (int round = 0; round < 8; ++round) {
      cv::Vec2d sa(0, 0), sb(0, 0);
      int na = 0, nb = 0;
      for (const Ink& k : inks)
        if (cv::norm(k.hue - a) <= cv::norm(k.hue - b))
          sa += k.hue, ++na;
        else
          sb += k.hue, ++nb;
      if (na) a = sa / na;
      if (nb) b = sb / nb;
    }
    if (cv::norm(a - b) > 25) {
      if (cv::norm(a) > cv::norm(b)) std::swap(a, b);
      for (const Ink& k : inks) {
        const double da = cv::norm(k.hue - a), db = cv::norm(k.hue - b);
        cells[k.cell].pencil = db < da;
        cells[k.cell].inkDoubt = float(std::clamp(1.0 - std::abs(da - db) / cv::norm(a - b), 0.0, 1.0));
      }
      return InkSplit::colour;
    }
  }

  if (!byDarkness) return InkSplit::none;
  // Darkness and regularity: hand-written digits are lighter than the print beside them, and match the
  // print faces less well. Split on both, then the lighter side must be lighter by far on darkness alone.
  std::vector<double> score;
  for (const Ink& k : inks) score.push_back(k.contrast + 0.5 * cells[k.cell].match);
  const Split s = splitInTwo(score);
  if (s.high - s.low < 0.16) return InkSplit::none;
  double light = 0, dark = 0;
  int lights = 0, darks = 0;
  for (std::size_t i = 0; i < inks.size(); ++i)
    (score[i] < s.at ? light : dark) += inks[i].contrast, ++(score[i] < s.at ? lights : darks);
  if (!lights || !darks || dark / darks - light / lights < 0.2) return InkSplit::none;
  for (std::size_t i = 0; i < inks.size(); ++i) {
    cells[inks[i].cell].pencil = score[i] < s.at;
    cells[inks[i].cell].inkDoubt =
        float(std::clamp(1.0 - std::abs(score[i] - s.at) / ((s.high - s.low) / 2), 0.0, 1.0));
  }
  return InkSplit::pencil;
}

}  // namespace murvel::vision
