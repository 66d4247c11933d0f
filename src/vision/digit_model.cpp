// The trained digit classifier: gradient histograms of the glyph raster into a small network, trained on
// digits of many fonts and hands (scripts/train_digits.sh). The model is a data file found beside the
// program; without it the reader falls back to matching font templates.
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>
#include <string>

#include "vision/steps.h"

namespace murvel::vision {

namespace {

std::filesystem::path programFolder() {
  std::array<char, 4096> buffer{};
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  return std::filesystem::path(std::string(buffer.data(), std::size_t(n))).parent_path();
}

struct Model {
  cv::Ptr<cv::ml::ANN_MLP> net;
  std::mutex lock;  // predicting is not documented as safe from two threads at once
};

Model& model() {
  static Model m;
  static std::once_flag once;
  std::call_once(once, [] {
    std::vector<std::filesystem::path> places;
    if (const char* own = std::getenv("MURVEL_DIGIT_MODEL")) places.emplace_back(own);
    const std::filesystem::path here = programFolder();
    if (!here.empty()) {
      // bin/ and lib/murvelmate/ hold the programs; share/murvelmate/ the data.
      places.push_back(here / kDigitModelName);
      places.push_back(here / ".." / "share" / "murvelmate" / kDigitModelName);
      places.push_back(here / ".." / ".." / "share" / "murvelmate" / kDigitModelName);
    }
#ifdef MURVEL_DIGIT_MODEL_SOURCE
    places.emplace_back(MURVEL_DIGIT_MODEL_SOURCE);
#endif
    for (const auto& p : places) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(p, ec)) continue;
      try {
        auto net = cv::Algorithm::load<cv::ml::ANN_MLP>(p.string());
        if (net && net->isTrained() && net->getLayerSizes().at<int>(0) == kDigitFeatureSize) {
          m.net = net;
          return;
        }
      } catch (const cv::Exception&) {
        // A broken model file is as good as none: the templates read instead.
      }
    }
  });
  return m;
}

}  // namespace

std::vector<float> digitFeature(const GlyphRaster& raster) {
  cv::Mat m(kGlyphSide, kGlyphSide, CV_32F);
  for (int i = 0; i < kGlyphSide * kGlyphSide; ++i)
    m.at<float>(i / kGlyphSide, i % kGlyphSide) = raster[std::size_t(i)] / 255.0f;
  cv::GaussianBlur(m, m, cv::Size(3, 3), 0.7);
  cv::Mat gx, gy;
  cv::Sobel(m, gx, CV_32F, 1, 0, 3);
  cv::Sobel(m, gy, CV_32F, 0, 1, 3);
  // Gradient directions, eight bins all round, in a 4 x 4 grid of 4 x 4 pixels; then the ink itself at 8 x 8.
  std::vector<float> f(std::size_t(kDigitFeatureSize), 0.0f);
  for (int y = 0; y < kGlyphSide; ++y)
    for (int x = 0; x < kGlyphSide; ++x) {
      const float dx = gx.at<float>(y, x), dy = gy.at<float>(y, x);
      const float mag = std::sqrt(dx * dx + dy * dy);
      if (mag <= 0) continue;
      double a = std::atan2(dy, dx) / (2 * CV_PI) * 8;
      if (a < 0) a += 8;
      const int bin = int(a) % 8;
      f[std::size_t(((y / 4) * 4 + x / 4) * 8 + bin)] += mag;
    }
  double norm = 0;
  for (int i = 0; i < 128; ++i) norm += double(f[std::size_t(i)]) * f[std::size_t(i)];
  norm = std::sqrt(norm) + 1e-6;
  for (int i = 0; i < 128; ++i) f[std::size_t(i)] = float(std::min(0.3, f[std::size_t(i)] / norm) * 3);
  cv::Mat small;
  cv::resize(m, small, cv::Size(8, 8), 0, 0, cv::INTER_AREA);
  for (int i = 0; i < 64; ++i) f[std::size_t(128 + i)] = small.at<float>(i / 8, i % 8);
  return f;
}

bool digitModelLoaded() {
  return !model().net.empty();
}

std::optional<CellDigit> classifyWithModel(const std::vector<float>& feature) {
  Model& m = model();
  if (m.net.empty() || int(feature.size()) != kDigitFeatureSize) return std::nullopt;
  cv::Mat in(1, kDigitFeatureSize, CV_32F, const_cast<float*>(feature.data())), out;
  {
    std::lock_guard guard(m.lock);
    m.net->predict(in, out);
  }
  int first = 0, second = 1;
  if (out.at<float>(0, 1) > out.at<float>(0, 0)) std::swap(first, second);
  for (int k = 2; k < 5; ++k) {
    if (out.at<float>(0, k) > out.at<float>(0, first))
      second = first, first = k;
    else if (out.at<float>(0, k) > out.at<float>(0, second))
      second = k;
  }
  const float s1 = out.at<float>(0, first), s2 = out.at<float>(0, second);
  CellDigit r;
  r.digit = std::uint8_t(first + 1);
  r.second = std::uint8_t(second + 1);
  // The outputs aim at 1 for the digit and 0 for the others: a close runner-up or a weak winner is doubt.
  r.doubt = std::clamp(std::max(1.0f - (s1 - s2) / 0.5f, (0.6f - s1) / 0.4f), 0.0f, 1.0f);
  return r;
}

}  // namespace murvel::vision
