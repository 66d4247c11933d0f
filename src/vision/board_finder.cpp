// Finding the board in a picture and seeing it square on: the largest quadrilateral of ink, warped flat.
#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "vision/steps.h"

namespace murvel::vision {

namespace {

constexpr int kSearchSide = 1200;  // contours are looked for at no more than this many pixels a side
constexpr int kMinBoardSide = 48;  // a board smaller than 4 cells of 12 pixels is no board

int oddAtLeast3(int v) {
  v = std::max(v, 3);
  return v % 2 ? v : v + 1;
}

Quad ordered(const std::vector<cv::Point>& pts, double scale) {
  // Top left has the smallest x + y, bottom right the largest; top right the largest x - y.
  Quad q;
  auto by = [&](auto key, bool largest) {
    auto it = std::min_element(pts.begin(), pts.end(), [&](const cv::Point& a, const cv::Point& b) {
      return largest ? key(a) > key(b) : key(a) < key(b);
    });
    return cv::Point2f(float(it->x / scale), float(it->y / scale));
  };
  q[0] = by([](const cv::Point& p) { return p.x + p.y; }, false);
  q[2] = by([](const cv::Point& p) { return p.x + p.y; }, true);
  q[1] = by([](const cv::Point& p) { return p.x - p.y; }, true);
  q[3] = by([](const cv::Point& p) { return p.x - p.y; }, false);
  return q;
}

double side(const cv::Point2f& a, const cv::Point2f& b) {
  return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

}  // namespace

int medianLevel(const cv::Mat& gray) {
  std::array<std::size_t, 256> count{};
  for (int y = 0; y < gray.rows; ++y) {
    const std::uint8_t* p = gray.ptr<std::uint8_t>(y);
    for (int x = 0; x < gray.cols; ++x) ++count[p[x]];
  }
  const std::size_t half = gray.total() / 2;
  std::size_t seen = 0;
  for (int v = 0; v < 256; ++v)
    if ((seen += count[std::size_t(v)]) > half) return v;
  return 255;
}

cv::Mat inkDarkOnLight(const cv::Mat& gray) {
  if (gray.empty() || medianLevel(gray) >= 110) return gray;
  cv::Mat inverted;
  cv::bitwise_not(gray, inverted);
  return inverted;
}

std::vector<Quad> findBoardCandidates(const cv::Mat& grayIn) {
  const double scale = std::min(1.0, double(kSearchSide) / std::max(grayIn.cols, grayIn.rows));
  cv::Mat small;
  if (scale < 1.0)
    cv::resize(grayIn, small, cv::Size(), scale, scale, cv::INTER_AREA);
  else
    small = grayIn;
  small = inkDarkOnLight(small);
  cv::Mat ink;
  const int block = oddAtLeast3(std::max(15, std::min(small.cols, small.rows) / 40));
  cv::adaptiveThreshold(small, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, block, 8);
  cv::morphologyEx(ink, ink, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));

  std::vector<std::vector<cv::Point>> contours;
  cv::findContours(ink, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
  const double minArea = double(kMinBoardSide) * kMinBoardSide * scale * scale;
  struct Found {
    double area;
    Quad quad;
  };
  std::vector<Found> found;
  for (const auto& c : contours) {
    const cv::Rect box = cv::boundingRect(c);
    if (double(box.area()) < minArea) continue;
    const double area = cv::contourArea(c);
    if (area < minArea) continue;
    std::vector<cv::Point> hull;
    cv::convexHull(c, hull);
    const double hullArea = cv::contourArea(hull);
    if (area < 0.9 * hullArea) continue;
    const double perimeter = cv::arcLength(hull, true);
    std::vector<cv::Point> approx;
    for (double eps : {0.02, 0.035, 0.05}) {
      cv::approxPolyDP(hull, approx, eps * perimeter, true);
      if (approx.size() <= 4) break;
    }
    if (approx.size() != 4 || cv::contourArea(approx) < 0.85 * hullArea) continue;
    found.push_back({area, ordered(approx, scale)});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.area > b.area; });
  // A frame line gives an outer and an inner contour of nearly one size: keep the outer one.
  std::vector<Quad> quads;
  double last = 0;
  for (const Found& f : found) {
    if (last > 0 && f.area > 0.9 * last) continue;
    quads.push_back(f.quad);
    last = f.area;
    if (quads.size() == 6) break;
  }
  return quads;
}

Rectified rectify(const cv::Mat& gray, const cv::Mat& bgr, const Quad& quad) {
  const double width = std::max(side(quad[0], quad[1]), side(quad[3], quad[2]));
  const double height = std::max(side(quad[0], quad[3]), side(quad[1], quad[2]));
  // Cells of 32 pixels or more for a board of 15, yet no more work than a board needs.
  const double target = std::clamp(std::max(width, height), 480.0, 960.0);
  const double s = target / std::max(width, height);
  const double w = width * s, h = height * s;
  const double margin = std::max(w, h) * 0.03;
  const cv::Point2f dst[4] = {{float(margin), float(margin)},
                              {float(margin + w), float(margin)},
                              {float(margin + w), float(margin + h)},
                              {float(margin), float(margin + h)}};
  const cv::Size size(int(std::lround(w + 2 * margin)), int(std::lround(h + 2 * margin)));

  // A photo is shrunk by area first, so the warp does not alias thin lines away.
  cv::Mat srcGray = gray, srcBgr = bgr;
  cv::Point2f src[4] = {quad[0], quad[1], quad[2], quad[3]};
  const double shrink = 1.5 / s;
  if (shrink > 1.0) {
    cv::Rect box = cv::boundingRect(std::vector<cv::Point2f>(src, src + 4));
    const int pad = int(std::max(box.width, box.height) * 0.05) + 2;
    box = cv::Rect(box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad) &
          cv::Rect(0, 0, gray.cols, gray.rows);
    const double f = 1.0 / shrink;
    cv::resize(gray(box), srcGray, cv::Size(), f, f, cv::INTER_AREA);
    if (!bgr.empty()) cv::resize(bgr(box), srcBgr, cv::Size(), f, f, cv::INTER_AREA);
    for (auto& p : src) p = cv::Point2f(float((p.x - box.x) * f), float((p.y - box.y) * f));
  }
  const cv::Mat m = cv::getPerspectiveTransform(src, dst);
  Rectified r;
  const cv::Point2f whole[4] = {quad[0], quad[1], quad[2], quad[3]};
  r.toPicture = cv::Matx33d(cv::getPerspectiveTransform(dst, whole));
  cv::warpPerspective(srcGray, r.gray, m, size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
  if (!srcBgr.empty()) cv::warpPerspective(srcBgr, r.bgr, m, size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
  r.gray = inkDarkOnLight(r.gray);
  return r;
}

}  // namespace murvel::vision
