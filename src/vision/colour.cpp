// sRGB to L*a*b* with small tables: the gamma curve per byte, and the cube root over 0..1 in steps fine
// enough that the bytes come out as OpenCV's within one.
#include "vision/colour.h"

#include <array>
#include <cmath>

namespace murvel::vision {

namespace {

constexpr int kRootSteps = 16384;             // table steps per unit of t
constexpr int kRootEnd = kRootSteps * 9 / 8;  // white lies a little above 1 in X and Z

double linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Rows of the sRGB to XYZ matrix, X and Z already divided by the white point's.
constexpr float kXyz[3][3] = {{0.412453f / 0.950456f, 0.357580f / 0.950456f, 0.180423f / 0.950456f},
                              {0.212671f, 0.715160f, 0.072169f},
                              {0.019334f / 1.088754f, 0.119193f / 1.088754f, 0.950227f / 1.088754f}};

struct Tables {
  std::array<float, 256> gamma{};
  // For bytes: each channel's share of X, Y and Z, so a pixel costs nine lookups and additions.
  std::array<std::array<std::array<float, 256>, 3>, 3> share{};  // [X, Y or Z][red, green or blue][byte]
  std::array<float, kRootEnd + 2> root{};  // f(t) of the L*a*b* formulas at t = i / kRootSteps
  Tables() {
    for (int i = 0; i < 256; ++i) gamma[std::size_t(i)] = float(linear(i / 255.0));
    for (std::size_t k = 0; k < 3; ++k)
      for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t i = 0; i < 256; ++i) share[k][c][i] = kXyz[k][c] * gamma[i];
    for (int i = 0; i <= kRootEnd + 1; ++i) {
      const double t = double(i) / kRootSteps;
      root[std::size_t(i)] = float(t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0);
    }
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

float f(float t) {
  const Tables& tab = tables();
  if (t <= 0) return tab.root[0];
  if (t >= float(kRootEnd) / kRootSteps) return float(std::cbrt(double(t)));
  const float at = t * kRootSteps;
  const int i = int(at);
  const float w = at - float(i);
  return tab.root[std::size_t(i)] * (1 - w) + tab.root[std::size_t(i) + 1] * w;
}

// f by the nearest table entry, for bytes, where the steps stay below what a byte shows.
float fNear(const Tables& tab, float t) {
  if (t <= 0) return tab.root[0];
  if (t >= float(kRootEnd) / kRootSteps) return float(std::cbrt(double(t)));
  return tab.root[std::size_t(t * kRootSteps + 0.5f)];
}

void labOfXyz(float x, float y, float z, float fx, float fy, float fz, float& l, float& a, float& bb) {
  (void)x, (void)z;
  l = y > 0.008856f ? 116 * fy - 16 : 903.3f * y;
  a = 500 * (fx - fy);
  bb = 200 * (fy - fz);
}

// L 0..100, a, b from linear red, green, blue.
void lab(float r, float g, float b, float& l, float& a, float& bb) {
  const float x = kXyz[0][0] * r + kXyz[0][1] * g + kXyz[0][2] * b;
  const float y = kXyz[1][0] * r + kXyz[1][1] * g + kXyz[1][2] * b;
  const float z = kXyz[2][0] * r + kXyz[2][1] * g + kXyz[2][2] * b;
  const float fy = f(y);
  l = y > 0.008856f ? 116 * fy - 16 : 903.3f * y;
  a = 500 * (f(x) - fy);
  bb = 200 * (fy - f(z));
}

}  // namespace

void bgrToLab(const cv::Mat& bgr, cv::Mat& out) {
  CV_Assert(bgr.type() == CV_8UC3 || bgr.type() == CV_32FC3);
  const Tables& tab = tables();
  cv::Mat dst(bgr.size(), bgr.type());
  for (int y = 0; y < bgr.rows; ++y) {
    if (bgr.type() == CV_8UC3) {
      const cv::Vec3b* p = bgr.ptr<cv::Vec3b>(y);
      cv::Vec3b* q = dst.ptr<cv::Vec3b>(y);
      for (int x = 0; x < bgr.cols; ++x) {
        const std::size_t r = p[x][2], g = p[x][1], bl = p[x][0];
        const float X = tab.share[0][0][r] + tab.share[0][1][g] + tab.share[0][2][bl];
        const float Y = tab.share[1][0][r] + tab.share[1][1][g] + tab.share[1][2][bl];
        const float Z = tab.share[2][0][r] + tab.share[2][1][g] + tab.share[2][2][bl];
        float l, a, b;
        labOfXyz(X, Y, Z, fNear(tab, X), fNear(tab, Y), fNear(tab, Z), l, a, b);
        q[x] = cv::Vec3b(cv::saturate_cast<std::uint8_t>(l * 255 / 100),
                         cv::saturate_cast<std::uint8_t>(a + 128), cv::saturate_cast<std::uint8_t>(b + 128));
      }
    } else {
      const cv::Vec3f* p = bgr.ptr<cv::Vec3f>(y);
      cv::Vec3f* q = dst.ptr<cv::Vec3f>(y);
      for (int x = 0; x < bgr.cols; ++x) {
        float l, a, b;
        lab(float(linear(p[x][2])), float(linear(p[x][1])), float(linear(p[x][0])), l, a, b);
        q[x] = cv::Vec3f(l, a, b);
      }
    }
  }
  out = dst;
}

}  // namespace murvel::vision
