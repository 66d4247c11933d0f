// Telling group borders from cell lines: how much ink each edge carries, and tints that differ across it.
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "vision/colour.h"
#include "vision/steps.h"

namespace murvel::vision {

namespace {

// The mean of the middle of the values: a dashed line's dashes and gaps averaged, yet a stray stroke
// across it left out.
double middleMean(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t lo = v.size() / 10, hi = std::max(lo + 1, v.size() * 3 / 4);
  double sum = 0;
  for (std::size_t i = lo; i < hi; ++i) sum += v[i];
  return sum / double(hi - lo);
}

struct CellFrame {
  int x0, y0, x1, y1;  // inside of the cell, lines left out
};

CellFrame cellInside(const Grid& g, int r, int c, double inset) {
  const double w = g.xs[std::size_t(c + 1)] - g.xs[std::size_t(c)];
  const double h = g.ys[std::size_t(r + 1)] - g.ys[std::size_t(r)];
  return {int(g.xs[std::size_t(c)] + w * inset), int(g.ys[std::size_t(r)] + h * inset),
          int(g.xs[std::size_t(c + 1)] - w * inset), int(g.ys[std::size_t(r + 1)] - h * inset)};
}

// The paper of each cell: the light level most of its inside has (digits cover far less than half).
std::vector<double> cellBackgrounds(const cv::Mat& gray, const Grid& g) {
  std::vector<double> bg;
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.columns(); ++c) {
      const CellFrame f = cellInside(g, r, c, 0.15);
      std::vector<double> v;
      for (int y = f.y0; y < f.y1; y += 2)
        for (int x = f.x0; x < f.x1; x += 2) v.push_back(gray.at<std::uint8_t>(y, x));
      std::sort(v.begin(), v.end());
      bg.push_back(v.empty() ? 255 : v[v.size() * 3 / 4]);
    }
  return bg;
}

// Ink across a line segment, per unit of its length: each pixel's share of darkness below the paper of
// the cell on its side, summed across the line, averaged along it with the extremes left out (stray
// strokes). A share rather than a level: an opaque line shows alike on a pale tint and a deep one, and on
// a photo the light falls on paper and ink alike.
double inkAcross(const cv::Mat& gray, bool vertical, double at, double from, double to, double halfWidth,
                 double paperBefore, double paperAfter) {
  constexpr double kNoise = 0.05;  // shares below this are the paper's own grain
  std::vector<double> sums;
  const int a0 = int(std::ceil(from)), a1 = int(std::floor(to));
  const int w0 = int(std::floor(at - halfWidth)), w1 = int(std::ceil(at + halfWidth));
  std::vector<double> share(std::size_t(std::max(0, w1 - w0 + 1)));
  for (int a = a0; a <= a1; ++a) {
    for (int w = w0; w <= w1; ++w) {
      const int x = vertical ? w : a, y = vertical ? a : w;
      const double paper = std::max(1.0, w < at ? paperBefore : paperAfter);
      share[std::size_t(w - w0)] = x < 0 || y < 0 || x >= gray.cols || y >= gray.rows
                                       ? 0.0
                                       : std::max(0.0, 1.0 - gray.at<std::uint8_t>(y, x) / paper - kNoise);
    }
    // The line is the ink that runs on from its darkest pixel near where it should lie: a stroke beside
    // it, with paper between (a selection frame inside the cell, a digit), is no part of it.
    const int near = std::max(2, int(halfWidth * 0.75));
    const int c0 = std::max(w0, int(std::lround(at)) - near), c1 = std::min(w1, int(std::lround(at)) + near);
    int core = c0;
    for (int w = c0; w <= c1; ++w)
      if (share[std::size_t(w - w0)] > share[std::size_t(core - w0)]) core = w;
    double s = 0;
    for (int w = core; w >= w0 && share[std::size_t(w - w0)] > 0; --w) s += share[std::size_t(w - w0)];
    for (int w = core + 1; w <= w1 && share[std::size_t(w - w0)] > 0; ++w) s += share[std::size_t(w - w0)];
    sums.push_back(s);
  }
  return middleMean(sums);
}

// A group wall carries at least half a pixel's width of full ink.
constexpr double kLeastWall = 0.5;

}  // namespace

Edges classifyEdges(const Rectified& board, const Grid& g) {
  const int cols = g.columns(), rows = g.rows();
  const cv::Mat& gray = board.gray;
  const std::vector<double> bg = cellBackgrounds(gray, g);
  auto bgOf = [&](int r, int c) { return bg[std::size_t(r * cols + c)]; };

  // Tints: the colour of each cell's paper, in a space where distance is what the eye sees.
  std::vector<cv::Vec3f> tint(std::size_t(cols * rows), cv::Vec3f(0, 0, 0));
  if (!board.bgr.empty()) {
    cv::Mat small(1, cols * rows, CV_8UC3);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const CellFrame f = cellInside(g, r, c, 0.15);
        // Only the paper: pixels as light as the cell's paper, so a bold digit does not pass for a tint.
        cv::Vec3d sum(0, 0, 0);
        int count = 0;
        const double paper = bgOf(r, c);
        for (int y = f.y0; y < f.y1; y += 2)
          for (int x = f.x0; x < f.x1; x += 2) {
            if (std::abs(gray.at<std::uint8_t>(y, x) - paper) > 12) continue;
            const cv::Vec3b p = board.bgr.at<cv::Vec3b>(y, x);
            sum += cv::Vec3d(p[0], p[1], p[2]);
            ++count;
          }
        cv::Vec3b m(255, 255, 255);
        if (count)
          m = cv::Vec3b(cv::saturate_cast<std::uint8_t>(sum[0] / count),
                        cv::saturate_cast<std::uint8_t>(sum[1] / count),
                        cv::saturate_cast<std::uint8_t>(sum[2] / count));
        small.at<cv::Vec3b>(0, r * cols + c) = m;
      }
    for (int i = 0; i < cols * rows; ++i) tint[std::size_t(i)] = labOf(small.at<cv::Vec3b>(0, i));
  }
  auto tintStep = [&](int a, int b) { return cv::norm(tint[std::size_t(a)] - tint[std::size_t(b)]); };

  // Ink of every inner edge, vertical ones first.
  std::vector<double> ink;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c + 1 < cols; ++c) {
      const double y0 = g.ys[std::size_t(r)], y1 = g.ys[std::size_t(r + 1)];
      const double cw = g.xs[std::size_t(c + 2)] - g.xs[std::size_t(c)];
      ink.push_back(inkAcross(gray, true, g.xs[std::size_t(c + 1)], y0 + 0.25 * (y1 - y0),
                              y1 - 0.25 * (y1 - y0), cw * 0.035, bgOf(r, c), bgOf(r, c + 1)));
    }
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const double x0 = g.xs[std::size_t(c)], x1 = g.xs[std::size_t(c + 1)];
      const double ch = g.ys[std::size_t(r + 2)] - g.ys[std::size_t(r)];
      ink.push_back(inkAcross(gray, false, g.ys[std::size_t(r + 1)], x0 + 0.25 * (x1 - x0),
                              x1 - 0.25 * (x1 - x0), ch * 0.035, bgOf(r, c), bgOf(r + 1, c)));
    }

  // Two kinds of line: split the log of the ink where the two sides are tightest (one-dimensional k-means).
  std::vector<double> logs;
  for (double v : ink) logs.push_back(std::log(std::max(v, 0.05)));
  std::vector<double> sorted = logs;
  std::sort(sorted.begin(), sorted.end());
  double split = sorted.empty() ? 0 : sorted.back() + 1, spread = 1;
  bool twoKinds = false;
  {
    const std::size_t n = sorted.size();
    std::vector<double> pre(n + 1, 0), pre2(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
      pre[i + 1] = pre[i] + sorted[i], pre2[i + 1] = pre2[i] + sorted[i] * sorted[i];
    double best = 1e300;
    for (std::size_t k = 1; k < n; ++k) {
      const double m1 = pre[k] / k, m2 = (pre[n] - pre[k]) / (n - k);
      const double var = (pre2[k] - k * m1 * m1) + (pre2[n] - pre2[k] - (n - k) * m2 * m2);
      // Two kinds only when thick lines carry clearly more ink than thin ones, the two kinds stand apart
      // well beyond how much each kind varies, and the thick ones are lines at all: pale outlines
      // between tints vary with the tint beneath them.
      const double sd = std::sqrt(std::max(var, 0.0) / double(n));
      if (var < best && m2 - m1 > std::log(1.6) && m2 - m1 > 5 * sd && m2 > std::log(kLeastWall))
        best = var, split = (m1 + m2) / 2, spread = (m2 - m1) / 2, twoKinds = true;
    }
  }

  Edges e;
  std::size_t i = 0;
  auto classify = [&](int a, int b, std::vector<std::uint8_t>& border, std::vector<float>& doubt) {
    const double d = (logs[i] - split) / spread;  // -1 at thin lines' middle, +1 at thick lines'
    const double step = tintStep(a, b);
    // Tints tell groups apart only where the lines do not: on a screen a highlighted cell is no group.
    const bool tinted = !twoKinds && step > 7;
    border.push_back(d > 0 || tinted);
    doubt.push_back(tinted ? 0.0f : float(std::clamp(1.0 - std::abs(d), 0.0, 1.0)));
    ++i;
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c + 1 < cols; ++c) classify(r * cols + c, r * cols + c + 1, e.vertical, e.verticalDoubt);
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c < cols; ++c)
      classify(r * cols + c, (r + 1) * cols + c, e.horizontal, e.horizontalDoubt);
  return e;
}

}  // namespace murvel::vision
