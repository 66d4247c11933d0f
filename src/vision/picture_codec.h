// PNG and JPEG in and out of memory through libpng and libjpeg-turbo, with the work a file can cause
// bounded: the size comes from the header before any pixel is allocated, a JPEG may hold only so many
// scans, a PNG's chunks only so much, and decoding stops when the image rows are in.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace murvel::vision {

enum class PictureKind : std::uint8_t { none, png, jpeg };
PictureKind pictureKind(std::span<const std::uint8_t> bytes);

// A progressive JPEG needs a dozen scans; each scan is a pass over the whole picture.
inline constexpr int kMaxJpegScans = 100;
// Text, colour profiles and other side chunks of a PNG: at most this many, each at most this large.
inline constexpr int kMaxPngChunks = 1000;
inline constexpr std::size_t kMaxPngChunkBytes = std::size_t(8) << 20;

// Pixels as 8-bit blue, green, red rows without padding; a picture with transparency lies on white.
struct RawPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bgr;
  std::string problem;       // why decoding failed, for tests and fuzzing; empty when decoded
  bool outOfMemory = false;  // the decoder could not allocate what the picture needs
};

// Width and height from the header alone, or {0, 0} when the header cannot be read.
struct PictureSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};
PictureSize pictureSize(std::span<const std::uint8_t> bytes);

// Decodes a PNG or JPEG of at most maxPixels; anything else, or a picture the limits stop, is a problem.
RawPicture decodeRaw(std::span<const std::uint8_t> bytes, std::int64_t maxPixels);

// As decodeRaw, but the pixels (rows of width * 3 bytes, no padding) go where place says once the size is
// known, so a large photo is not copied; the picture returned then holds only its size, or the problem.
// place returns nullptr when it cannot find the room.
using PixelPlace = std::function<std::uint8_t*(int width, int height)>;
RawPicture decodeInto(std::span<const std::uint8_t> bytes, std::int64_t maxPixels, const PixelPlace& place);

// Writers, for tests, fuzz seeds and benchmarks.
std::vector<std::uint8_t> encodePng(const RawPicture& p);
std::vector<std::uint8_t> encodeJpeg(const RawPicture& p, int quality, bool progressive = false);

}  // namespace murvel::vision
