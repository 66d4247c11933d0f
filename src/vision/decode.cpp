// Decoding a picture file's bytes, with the size taken from the header first so a huge picture costs nothing.
#include <new>

#include "vision/picture_codec.h"
#include "vision/steps.h"

namespace murvel::vision {

bool isPictureData(std::span<const std::uint8_t> bytes) {
  return pictureKind(bytes) != PictureKind::none;
}

std::optional<std::array<int, 2>> headerSize(std::span<const std::uint8_t> b) {
  const PictureSize s = pictureSize(b);
  if (s.width <= 0 || s.height <= 0) return std::nullopt;
  // Sides above 2^31 do not fit an int; such a picture is too large anyway.
  const auto clamp = [](std::int64_t v) { return int(std::min<std::int64_t>(v, 0x7FFFFFFF)); };
  return std::array<int, 2>{clamp(s.width), clamp(s.height)};
}

Decoded decodePicture(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {ReadError::emptyFile, {}};
  const auto size = headerSize(bytes);
  if (!size) return {ReadError::undecodable, {}};
  if (std::int64_t((*size)[0]) * (*size)[1] > kMaxPixels) return {ReadError::tooLarge, {}};
  Decoded d;
  const RawPicture raw = decodeInto(bytes, kMaxPixels, [&d](int width, int height) -> std::uint8_t* {
    try {
      d.bgr.create(height, width, CV_8UC3);
    } catch (const cv::Exception&) {
      return nullptr;
    }
    return d.bgr.data;
  });
  // A picture within the limits that does not fit the memory left is the host's problem to name.
  if (raw.outOfMemory) throw std::bad_alloc();
  // The header may lie about the size; the decoder checks what it allocates against the same limit.
  if (!raw.problem.empty())
    return {raw.problem == "too large" ? ReadError::tooLarge : ReadError::undecodable, {}};
  return d;
}

}  // namespace murvel::vision
