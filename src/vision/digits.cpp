// Reading the digit of a cell: the ink scaled to a small raster and compared with the digits of common fonts.
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <string>

#include "vision/steps.h"

namespace murvel::vision {

namespace {

struct Template {
  std::uint8_t digit;
  GlyphRaster raster;
};

// Rasters of 1..5 in the fonts Debian ships (Liberation and DejaVu, each face and weight), made by
// tests/vision/make_digit_templates from glyphRaster itself.
const Template kTemplates[] = {
#include "vision/digit_templates.inc"
};

const std::vector<std::pair<std::uint8_t, std::vector<float>>>& templateFeatures() {
  static const auto features = [] {
    std::vector<std::pair<std::uint8_t, std::vector<float>>> v;
    for (const Template& t : kTemplates) v.emplace_back(t.digit, glyphFeature(t.raster));
    // OpenCV's own stroke fonts, thin and bold, stand for the plainer print of screens and older books.
    for (int face : {cv::FONT_HERSHEY_PLAIN, cv::FONT_HERSHEY_SIMPLEX, cv::FONT_HERSHEY_COMPLEX})
      for (int weight : {2, 4})
        for (int digit = 1; digit <= 5; ++digit) {
          const std::string text(1, char('0' + digit));
          int base = 0;
          const cv::Size unit = cv::getTextSize(text, face, 1.0, weight, &base);
          const double scale = 34.0 / unit.height;
          const cv::Size size = cv::getTextSize(text, face, scale, weight, &base);
          cv::Mat m(64, 64, CV_8U, cv::Scalar(255));
          cv::putText(m, text, cv::Point((64 - size.width) / 2, (64 + size.height) / 2), face, scale,
                      cv::Scalar(0), weight, cv::LINE_AA);
          if (const auto r = glyphRaster(m(cv::Rect(9, 9, 46, 46))))
            v.emplace_back(std::uint8_t(digit), glyphFeature(*r));
        }
    return v;
  }();
  return features;
}

}  // namespace

// Takes 14% off each side to keep the grid lines out. A cell from 100 to 150 is cropped from 107
// to 143, 36 pixels wide. The size is never below 1, even for a tiny cell.
cv::Rect cellCrop(const Grid& g, int r, int c) {
  const double w = g.xs[std::size_t(c + 1)] - g.xs[std::size_t(c)];
  const double h = g.ys[std::size_t(r + 1)] - g.ys[std::size_t(r)];
  const int x0 = int(std::lround(g.xs[std::size_t(c)] + w * 0.14));
  const int y0 = int(std::lround(g.ys[std::size_t(r)] + h * 0.14));
  const int x1 = int(std::lround(g.xs[std::size_t(c + 1)] - w * 0.14));
  const int y1 = int(std::lround(g.ys[std::size_t(r + 1)] - h * 0.14));
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

std::optional<GlyphRaster> glyphRaster(const cv::Mat& cellGray, double minHeight, cv::Rect2d* where,
                                       double joinTo) {
  if (cellGray.empty()) return std::nullopt;
  cv::Mat crop = cellGray;
  std::vector<std::uint8_t> v(crop.begin<std::uint8_t>(), crop.end<std::uint8_t>());
  const auto quarter = v.begin() + std::ptrdiff_t(v.size() * 3 / 4);
  std::nth_element(v.begin(), quarter, v.end());
  const double paper = *quarter;
  double darkest = *std::min_element(v.begin(), quarter + 1);
  // Ink stands out from the paper in proportion to the light: a dim photo has less of both.
  const double faintest = 60 * std::max(paper, 128.0) / 255;
  if (paper - darkest < faintest) return std::nullopt;
  cv::Mat ink, faint, faintLabels, faintStats, faintCentroids;
  cv::threshold(crop, ink, paper - 0.5 * (paper - darkest), 255, cv::THRESH_BINARY_INV);
  const int side = std::min(crop.cols, crop.rows);
  auto isLine = [&](const cv::Mat& stats, int i) {
    const int x = stats.at<int>(i, cv::CC_STAT_LEFT), y = stats.at<int>(i, cv::CC_STAT_TOP);
    const int w = stats.at<int>(i, cv::CC_STAT_WIDTH), h = stats.at<int>(i, cv::CC_STAT_HEIGHT);
    const bool touches = x == 0 || y == 0 || x + w == crop.cols || y + h == crop.rows;
    // Shorter, where the line fades along the crop's edge, yet hairline thin and running along it.
    const bool along = h > w ? x == 0 || x + w == crop.cols : y == 0 || y + h == crop.rows;
    return (touches && std::max(w, h) > 0.6 * side && std::min(w, h) < 0.25 * side) ||
           (along && std::max(w, h) > 0.35 * side && std::min(w, h) < 0.1 * side);
  };
  // What touches the edge long and thin is a piece of a line; a thin ring around the cell's middle marks
  // the cell. Neither is a digit.
  auto lineOrRing = [&](const cv::Mat& stats, int i) {
    const int w = stats.at<int>(i, cv::CC_STAT_WIDTH), h = stats.at<int>(i, cv::CC_STAT_HEIGHT);
    const int area = stats.at<int>(i, cv::CC_STAT_AREA);
    return isLine(stats, i) || (w >= 0.85 * h && h > 0.6 * crop.rows && area < 0.2 * w * h);
  };
  {
    // A grid line caught in the crop is the darkest ink there, and a lighter digit beside it (pencil) would
    // fall below the cut: the digit's ink is measured with the line whited out.
    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
    cv::Mat lines(crop.size(), CV_8U, cv::Scalar(0));
    for (int i = 1; i < n; ++i)
      if (isLine(stats, i)) lines.setTo(255, labels == i);
    // Rows and columns near the rim inked most of the way: lines too, the two of a corner joined as well.
    for (int y = 0; y < crop.rows; ++y)
      if ((y < 0.15 * crop.rows || y >= 0.85 * crop.rows) && cv::countNonZero(ink.row(y)) > 0.6 * crop.cols)
        lines.row(y) |= ink.row(y);
    for (int x = 0; x < crop.cols; ++x)
      if ((x < 0.15 * crop.cols || x >= 0.85 * crop.cols) && cv::countNonZero(ink.col(x)) > 0.6 * crop.rows)
        lines.col(x) |= ink.col(x);
    if (cv::countNonZero(lines) > 0) {
      const int k = std::max(5, side / 6) | 1;
      cv::dilate(lines, lines, cv::getStructuringElement(cv::MORPH_RECT, {k, k}));
      crop = cellGray.clone();
      crop.setTo(paper, lines);
      cv::minMaxLoc(crop, &darkest);
      if (paper - darkest < faintest) return std::nullopt;
      cv::threshold(crop, ink, paper - 0.5 * (paper - darkest), 255, cv::THRESH_BINARY_INV);
    }
  }
  // A thin stroke, blurred, falls below the cut where it is thinnest (the diagonal of a serif 2, the neck of
  // a 5): pieces joined by fainter ink are one stroke, unless that ink runs on to the crop's edge, where
  // lines and rings come in.
  cv::threshold(crop, faint, paper - 0.2 * (paper - darkest), 255, cv::THRESH_BINARY_INV);
  const int faintCount =
      cv::connectedComponentsWithStats(faint, faintLabels, faintStats, faintCentroids, 8, CV_32S);
  std::vector<bool> links(std::size_t(faintCount), false);
  for (int i = 1; i < faintCount; ++i) {
    const int x = faintStats.at<int>(i, cv::CC_STAT_LEFT), y = faintStats.at<int>(i, cv::CC_STAT_TOP);
    const int w = faintStats.at<int>(i, cv::CC_STAT_WIDTH), h = faintStats.at<int>(i, cv::CC_STAT_HEIGHT);
    links[std::size_t(i)] = x > 0 && y > 0 && x + w < crop.cols && y + h < crop.rows;
  }
  // The digit's box from the ink's pieces; nullopt when no piece is digit-sized.
  auto digitBox = [&](const cv::Mat& mask) -> std::optional<cv::Rect> {
    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    // The faint piece each piece lies in; its own number past the faint ones when it lies in none.
    std::vector<int> stroke(std::size_t(n), -1);
    for (int y = 0; y < crop.rows; ++y)
      for (int x = 0; x < crop.cols; ++x) {
        const int i = labels.at<int>(y, x);
        const int f = faintLabels.at<int>(y, x);
        if (i > 0 && stroke[std::size_t(i)] < 0 && links[std::size_t(f)]) stroke[std::size_t(i)] = f;
      }
    std::vector<int> kept;
    for (int i = 1; i < n; ++i) {
      if (stroke[std::size_t(i)] < 0) stroke[std::size_t(i)] = faintCount + i;
      if (stats.at<int>(i, cv::CC_STAT_AREA) < std::max(2, crop.cols * crop.rows / 300)) continue;
      if (!lineOrRing(stats, i)) kept.push_back(i);
    }
    auto boxOf = [&](int i) {
      return cv::Rect(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                      stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
    };
    // The tallest stroke, all its pieces together.
    cv::Rect box;
    int biggest = -1;
    for (int i : kept) {
      cv::Rect b;
      for (int j : kept)
        if (stroke[std::size_t(j)] == stroke[std::size_t(i)]) b = b.empty() ? boxOf(j) : b | boxOf(j);
      if (b.height > box.height) box = b, biggest = i;
    }
    // Small marks (options written in a cell) are no given.
    if (biggest < 0 || box.height < minHeight * crop.rows) return std::nullopt;
    // A stroke's faint ink reaching far to the side of its dark part is the faded arm of a 4 or the foot
    // of a 2, not a halo: the box takes it in.
    if (const int f = stroke[std::size_t(biggest)]; f < faintCount) {
      const int x = faintStats.at<int>(f, cv::CC_STAT_LEFT), w = faintStats.at<int>(f, cv::CC_STAT_WIDTH);
      if (w > 2 * box.width) box |= cv::Rect(x, box.y, w, box.height);
    }
    // Pieces of a broken stroke belong to the digit when they lie within its height.
    const cv::Rect reach(box.x - box.height / 2, box.y, box.width + box.height, box.height);
    for (int i : kept) {
      const cv::Point2d c(centroids.at<double>(i, 0), centroids.at<double>(i, 1));
      if (reach.contains(cv::Point(int(c.x), int(c.y)))) box |= boxOf(i);
    }
    // A stroke gone altogether leaves its digit in pieces one over another, together no taller than the
    // board's digits.
    for (bool grew = joinTo > 0; grew;) {
      grew = false;
      for (int i : kept) {
        const cv::Rect b = boxOf(i), both = box | b;
        const int gap = std::max(b.y - (box.y + box.height), box.y - (b.y + b.height));
        if (both != box && b.x < box.x + box.width && box.x < b.x + b.width &&
            gap < 0.3 * joinTo * crop.rows && both.height <= 1.15 * joinTo * crop.rows)
          box = both, grew = true;
      }
    }
    return box;
  };
  auto found = digitBox(ink);
  if (!found) {
    // Thin strokes blurred and shrunk fall apart at the cut: joined up, their pieces may make a digit.
    cv::Mat joined;
    const int k = std::max(3, side / 12) | 1;
    cv::morphologyEx(ink, joined, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, {k, k}));
    found = digitBox(joined);
    if (!found) return std::nullopt;
  }
  const cv::Rect box = *found;
  if (where)
    *where = cv::Rect2d(double(box.x) / crop.cols, double(box.y) / crop.rows, double(box.width) / crop.cols,
                        double(box.height) / crop.rows);
  cv::Mat weight;
  crop(box).convertTo(weight, CV_32F, -1.0 / (paper - darkest), paper / (paper - darkest));
  cv::threshold(weight, weight, 1.0, 1.0, cv::THRESH_TRUNC);
  cv::threshold(weight, weight, 0.0, 0.0, cv::THRESH_TOZERO);
  const int inner = kGlyphSide - 2;
  const int w = std::clamp(int(std::lround(double(inner) * box.width / box.height)), 1, inner);
  cv::Mat scaled;
  cv::resize(weight, scaled, cv::Size(w, inner), 0, 0, cv::INTER_AREA);
  GlyphRaster r{};
  const int left = (kGlyphSide - w) / 2;
  for (int y = 0; y < inner; ++y)
    for (int x = 0; x < w; ++x)
      r[std::size_t((y + 1) * kGlyphSide + left + x)] =
          std::uint8_t(std::lround(std::clamp(scaled.at<float>(y, x), 0.0f, 1.0f) * 255));
  return r;
}

std::vector<float> glyphFeature(const GlyphRaster& raster) {
  cv::Mat m(kGlyphSide, kGlyphSide, CV_32F);
  for (int i = 0; i < kGlyphSide * kGlyphSide; ++i)
    m.at<float>(i / kGlyphSide, i % kGlyphSide) = raster[std::size_t(i)] / 255.0f;
  // A little blur so a stroke a pixel off still overlaps its template.
  cv::GaussianBlur(m, m, cv::Size(3, 3), 0.8);
  m -= cv::mean(m)[0];
  const double norm = cv::norm(m);
  if (norm > 0) m /= norm;
  return std::vector<float>(m.begin<float>(), m.end<float>());
}

CellDigit classifyGlyph(const std::vector<float>& feature) {
  std::array<float, 6> best{};
  best.fill(-1.0f);
  for (const auto& [digit, t] : templateFeatures()) {
    float s = 0;
    for (std::size_t i = 0; i < t.size() && i < feature.size(); ++i) s += t[i] * feature[i];
    best[digit] = std::max(best[digit], s);
  }
  int first = 1, second = 2;
  if (best[2] > best[1]) std::swap(first, second);
  for (int d = 3; d <= 5; ++d) {
    if (best[std::size_t(d)] > best[std::size_t(first)])
      second = first, first = d;
    else if (best[std::size_t(d)] > best[std::size_t(second)])
      second = d;
  }
  const float s1 = best[std::size_t(first)], s2 = best[std::size_t(second)];
  CellDigit r;
  r.digit = std::uint8_t(first);
  r.second = std::uint8_t(second);
  r.match = s1;
  // Close seconds and poor matches both leave the reading in doubt.
  r.doubt = std::clamp(std::max(1.0f - (s1 - s2) / 0.12f, (0.75f - s1) / 0.3f), 0.0f, 1.0f);
  return r;
}

namespace {

// A ring drawn around a cell's middle to mark it: ink all the way round, well outside where a digit
// reaches. It is wiped from the cell before its digit is read, as the crop would cut it into arcs that
// pass for strokes.
void wipeRings(cv::Mat& gray, const Grid& g, int r, int c) {
  const double x0 = g.xs[std::size_t(c)], x1 = g.xs[std::size_t(c + 1)];
  const double y0 = g.ys[std::size_t(r)], y1 = g.ys[std::size_t(r + 1)];
  const double side = std::min(x1 - x0, y1 - y0), cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const cv::Rect box = cv::Rect(int(x0 + side * 0.05), int(y0 + side * 0.05), int(x1 - x0 - side * 0.1),
                                int(y1 - y0 - side * 0.1)) &
                       cv::Rect(0, 0, gray.cols, gray.rows);
  if (side < 12 || box.width < 8 || box.height < 8) return;
  cv::Mat cell = gray(box);
  // Every third pixel each way is plenty to know the paper and the darkest ink.
  std::vector<std::uint8_t> v;
  v.reserve(std::size_t(box.area() / 9 + 1));
  for (int y = 0; y < cell.rows; y += 3)
    for (int x = 0; x < cell.cols; x += 3) v.push_back(cell.at<std::uint8_t>(y, x));
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() * 3 / 4), v.end());
  const std::uint8_t paper = v[v.size() * 3 / 4];
  const double darkest = *std::min_element(v.begin(), v.end());
  if (paper - darkest < 40) return;
  const double cut = paper - 0.4 * (paper - darkest);
  auto inkedAt = [&](double a) {
    const double ca = std::cos(a), sa = std::sin(a);
    for (double rad = 0.30 * side; rad <= 0.47 * side; rad += 0.5) {
      const int x = int(std::lround(cx + rad * ca)), y = int(std::lround(cy + rad * sa));
      if (x >= 0 && y >= 0 && x < gray.cols && y < gray.rows && gray.at<std::uint8_t>(y, x) < cut)
        return true;
    }
    return false;
  };
  // Most cells hold no ring: eight directions tell.
  int quick = 0;
  for (int k = 0; k < 8; ++k) quick += inkedAt(2 * CV_PI * (k + 0.5) / 8);
  if (quick < 7) return;
  constexpr int kAngles = 72;
  int inked = 0;
  for (int k = 0; k < kAngles; ++k) {
    const double a = 2 * CV_PI * k / kAngles, ca = std::cos(a), sa = std::sin(a);
    bool hit = false;
    for (double rad = 0.30 * side; rad <= 0.47 * side && !hit; rad += 0.5) {
      const int x = int(std::lround(cx + rad * ca)), y = int(std::lround(cy + rad * sa));
      hit = x >= 0 && y >= 0 && x < gray.cols && y < gray.rows && gray.at<std::uint8_t>(y, x) < cut;
    }
    inked += hit;
  }
  if (inked < 0.85 * kAngles) return;
  cv::Mat ring(gray.size(), CV_8U, cv::Scalar(0));
  cv::circle(ring, cv::Point(int(cx), int(cy)), int(0.385 * side), cv::Scalar(255),
             std::max(2, int(0.2 * side)));
  gray.setTo(paper, ring);
}

}  // namespace

std::vector<CellDigit> readDigits(const cv::Mat& grayIn, const Grid& g) {
  cv::Mat gray = grayIn.clone();
  const cv::Rect all(0, 0, gray.cols, gray.rows);
  // Small print and options written in the cells are alike in size on their own; on one board the
  // digits share a size and the options are clearly smaller.
  struct Found {
    std::optional<GlyphRaster> raster;
    cv::Rect2d where;
  };
  std::vector<Found> found;
  std::vector<double> heights;
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.columns(); ++c) {
      wipeRings(gray, g, r, c);
      Found f;
      f.raster = glyphRaster(gray(cellCrop(g, r, c) & all), 0.28, &f.where);
      if (f.raster) heights.push_back(f.where.height);
      found.push_back(f);
    }
  double typical = 0.4;
  if (!heights.empty()) {
    std::sort(heights.begin(), heights.end());
    typical = heights[heights.size() * 19 / 20];
  }
  const double least = std::min(0.37, 0.62 * typical);
  std::vector<CellDigit> out;
  for (std::size_t i = 0; i < found.size(); ++i) {
    Found f = found[i];
    const int r = int(i) / g.columns(), c = int(i) % g.columns();
    if (!f.raster || f.where.height < least) {
      // The pieces of a digit whose stroke broke, joined up to the board's digits' height: also where no
      // piece alone was tall enough to be a glyph at all.
      Found again;
      again.raster = glyphRaster(gray(cellCrop(g, r, c) & all), 0.15, &again.where, typical);
      if (again.raster && again.where.height >= least) f = again;
    }
    if (!f.raster) {
      out.emplace_back();
      continue;
    }
    if (f.where.height < least) {
      // Options are small and sit off the middle. Ink in the middle, short for the board's digits, may be
      // a digit whose stroke broke: an empty cell then, but in doubt, the digit it looks like the other
      // reading.
      CellDigit d;
      const double cx = f.where.x + f.where.width / 2, cy = f.where.y + f.where.height / 2;
      if (std::abs(cx - 0.5) < 0.17 && std::abs(cy - 0.5) < 0.17) {
        d.second =
            classifyWithModel(digitFeature(*f.raster)).value_or(classifyGlyph(glyphFeature(*f.raster))).digit;
        d.doubt = float(std::clamp(f.where.height / least, 0.35, 0.9));
      }
      out.push_back(d);
      continue;
    }
    // The trained model reads; the templates say how much the glyph looks like print.
    const CellDigit byTemplate = classifyGlyph(glyphFeature(*f.raster));
    CellDigit d = classifyWithModel(digitFeature(*f.raster)).value_or(byTemplate);
    d.match = byTemplate.match;
    // Where the two disagree the glyph is no clear print: the templates' digit is the other reading.
    if (byTemplate.digit != d.digit) d.doubt = std::max(d.doubt, 0.5f), d.second = byTemplate.digit;
    out.push_back(d);
  }
  return out;
}

}  // namespace murvel::vision
