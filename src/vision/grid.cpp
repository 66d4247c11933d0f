// Counting a rectified board's columns and rows from where its long straight lines lie.
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "vision/steps.h"

namespace murvel::vision {

namespace {

constexpr int kMinCount = 2;
constexpr int kMaxCount = 24;

// Share of each column of `lines` that is ink, smoothed over a few pixels.
std::vector<double> columnProfile(const cv::Mat& lines) {
  cv::Mat sums;
  cv::reduce(lines, sums, 0, cv::REDUCE_SUM, CV_64F);
  std::vector<double> p(std::size_t(lines.cols));
  for (int x = 0; x < lines.cols; ++x) p[std::size_t(x)] = sums.at<double>(0, x) / 255.0 / lines.rows;
  std::vector<double> s(p.size());
  for (std::size_t x = 0; x < p.size(); ++x) {
    double m = 0;
    for (int d = -1; d <= 1; ++d) {
      const std::ptrdiff_t i = std::ptrdiff_t(x) + d;
      if (i >= 0 && i < std::ptrdiff_t(p.size())) m = std::max(m, p[std::size_t(i)]);
    }
    s[x] = m;
  }
  return s;
}

double peakNear(const std::vector<double>& p, double at, double tol, double* where = nullptr) {
  const int lo = std::max(0, int(std::floor(at - tol)));
  const int hi = std::min(int(p.size()) - 1, int(std::ceil(at + tol)));
  double best = 0;
  for (int x = lo; x <= hi; ++x) best = std::max(best, p[std::size_t(x)]);
  if (where) {
    // The middle of the top of the peak: a thick line has a flat top.
    double sum = 0;
    int n = 0;
    for (int x = lo; x <= hi; ++x)
      if (p[std::size_t(x)] >= 0.9 * best) sum += x, ++n;
    *where = n ? sum / n : at;
  }
  return best;
}

// Line positions along one axis, frame included; empty when the profile shows no regular set of lines.
std::vector<double> linesAlong(const std::vector<double>& p, double margin) {
  const double len = double(p.size());
  double first = 0, last = 0;
  // The frame lies near the margin, or further in: a blurred frame's ink spreads outward, so the board's
  // outline was found outside it.
  const double frameTol = std::max(3.0, len * 0.02), inward = len * 0.01;
  const double a = peakNear(p, margin + inward, frameTol + inward, &first);
  const double b = peakNear(p, len - 1 - margin - inward, frameTol + inward, &last);
  const double frame = std::min(a, b);
  if (frame < 0.5 || last - first < len * 0.5) return {};
  const double present = 0.3 * frame;

  // Every line there and no line halfway: a count that divides the true one also scores full marks when
  // its halfway points miss the lines, so the largest count that scores full marks wins.
  int bestN = 0;
  for (int n = kMinCount; n <= kMaxCount; ++n) {
    const double cell = (last - first) / n;
    const double tol = std::max(1.5, cell * 0.12);
    int lines = 0, mids = 0;
    for (int i = 1; i < n; ++i) lines += peakNear(p, first + i * cell, tol) >= present;
    for (int i = 0; i < n; ++i) mids += peakNear(p, first + (i + 0.5) * cell, tol) >= present;
    const double score = double(lines) / (n - 1) - double(mids) / n;
    if (score >= 0.85) bestN = n;
  }
  if (bestN == 0) return {};
  const double cell = (last - first) / bestN;
  std::vector<double> at(std::size_t(bestN) + 1);
  at[0] = first;
  at[std::size_t(bestN)] = last;
  for (int i = 1; i < bestN; ++i)
    peakNear(p, first + i * cell, std::max(1.5, cell * 0.2), &at[std::size_t(i)]);
  return at;
}

cv::Mat longLines(const cv::Mat& ink, int length, bool vertical, int gap) {
  cv::Mat out;
  // Dotted and dashed lines are joined up along their length first.
  cv::Mat joined = ink;
  if (gap > 1) {
    const cv::Size g = vertical ? cv::Size(1, gap) : cv::Size(gap, 1);
    cv::morphologyEx(ink, joined, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, g));
  }
  const cv::Size k = vertical ? cv::Size(1, std::max(3, length)) : cv::Size(std::max(3, length), 1);
  cv::morphologyEx(joined, out, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, k));
  return out;
}

}  // namespace

namespace {

std::optional<Grid> gridOf(const cv::Mat& ink, int side, int gap) {
  // First with strokes shorter than a cell of 16, then again with strokes shorter than the cells found,
  // so large digits on a small board do not pass for lines.
  // The rectified board has a margin of 3 % of its longer side around the frame.
  const double margin = side * 0.03 / 1.06;
  Grid g;
  int length = side / 16;
  for (int pass = 0; pass < 2; ++pass) {
    const cv::Mat v = longLines(ink, length, true, gap);
    const cv::Mat h = longLines(ink, length, false, gap);
    cv::Mat ht;
    cv::transpose(h, ht);
    g.xs = linesAlong(columnProfile(v), margin);
    g.ys = linesAlong(columnProfile(ht), margin);
    if (g.xs.empty() || g.ys.empty()) return std::nullopt;
    const double cell =
        std::min((g.xs.back() - g.xs.front()) / g.columns(), (g.ys.back() - g.ys.front()) / g.rows());
    const int next = int(cell * 0.8);
    if (next <= length) break;
    length = next;
  }
  return g;
}

}  // namespace

std::optional<Grid> findGrid(const cv::Mat& gray) {
  const int side = std::max(gray.cols, gray.rows);
  cv::Mat ink;
  const int block = std::max(15, side / 30) | 1;
  cv::adaptiveThreshold(gray, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, block, 6);
  // Solid lines first; when they give no board of a usable size, the lines may be dotted or dashed:
  // joined over short gaps, then over longer ones (a longer join also draws a digit out towards the
  // line beside it, so it comes last).
  const auto usable = [](const Grid& x) {
    return x.columns() >= kMinSide && x.columns() <= kMaxSide && x.rows() >= kMinSide && x.rows() <= kMaxSide;
  };
  std::optional<Grid> found;
  for (const int gap : {1, std::max(3, side / 80), std::max(3, side / 50)}) {
    auto g = gridOf(ink, side, gap);
    if (g && usable(*g)) return g;
    if (!found) found = std::move(g);
  }
  return found;
}

}  // namespace murvel::vision
