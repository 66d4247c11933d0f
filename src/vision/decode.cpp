// Decoding a picture file's bytes, with the size taken from the header first so a huge picture costs nothing.
#include <opencv2/imgcodecs.hpp>

#include "vision/steps.h"

namespace murvel::vision {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

int bigEndian(std::span<const std::uint8_t> b, std::size_t at, int count) {
  int v = 0;
  for (int i = 0; i < count; ++i) v = v * 256 + b[at + std::size_t(i)];
  return v;
}

bool isPng(std::span<const std::uint8_t> b) {
  return b.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), b.begin());
}

bool isJpeg(std::span<const std::uint8_t> b) {
  return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

std::optional<std::array<int, 2>> jpegSize(std::span<const std::uint8_t> b) {
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // markers without a length
      i += 2;
      continue;
    }
    const int length = bigEndian(b, i + 2, 2);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (i + 9 > b.size()) return std::nullopt;
      return std::array<int, 2>{bigEndian(b, i + 7, 2), bigEndian(b, i + 5, 2)};
    }
    i += 2 + std::size_t(length);
  }
  return std::nullopt;
}

}  // namespace

bool isPictureData(std::span<const std::uint8_t> bytes) {
  return isPng(bytes) || isJpeg(bytes);
}

std::optional<std::array<int, 2>> headerSize(std::span<const std::uint8_t> b) {
  if (isPng(b)) {
    if (b.size() < 24 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    // Widths above 2^31 do not fit an int; such a picture is too large anyway.
    if (b[16] & 0x80 || b[20] & 0x80) return std::array<int, 2>{0x7FFFFFFF, 0x7FFFFFFF};
    return std::array<int, 2>{bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
  }
  if (isJpeg(b)) return jpegSize(b);
  return std::nullopt;
}

Decoded decodePicture(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {ReadError::emptyFile, {}};
  const auto size = headerSize(bytes);
  if (!size || (*size)[0] <= 0 || (*size)[1] <= 0) return {ReadError::undecodable, {}};
  if (std::int64_t((*size)[0]) * (*size)[1] > kMaxPixels) return {ReadError::tooLarge, {}};
  Decoded d;
  try {
    const cv::Mat raw(1, int(bytes.size()), CV_8U, const_cast<std::uint8_t*>(bytes.data()));
    d.bgr = cv::imdecode(raw, cv::IMREAD_COLOR);
  } catch (const cv::Exception&) {
    d.bgr.release();
  }
  // The header may lie about the size; what was decoded is what counts (turned as the photo's tag says).
  const std::int64_t decoded = d.bgr.empty() ? 0 : std::int64_t(d.bgr.cols) * d.bgr.rows;
  if (decoded == 0 || decoded != std::int64_t((*size)[0]) * (*size)[1]) return {ReadError::undecodable, {}};
  return d;
}

}  // namespace murvel::vision
