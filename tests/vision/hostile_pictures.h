// Small pictures made to keep a decoder busy: a progressive JPEG with one scan repeated, and a PNG whose
// compressed stream runs on far past its image rows.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vision/picture_codec.h"

namespace murvel::vision::test {

inline RawPicture plainPicture(int w, int h) {
  RawPicture p;
  p.width = w;
  p.height = h;
  p.bgr.resize(std::size_t(w) * std::size_t(h) * 3);
  for (std::size_t i = 0; i < p.bgr.size(); ++i) p.bgr[i] = std::uint8_t((i * 7) % 251);
  return p;
}

// A progressive JPEG whose last scan comes repeats times more: each copy is another pass over the picture.
inline std::vector<std::uint8_t> jpegWithRepeatedScan(int repeats, int side = 64) {
  const std::vector<std::uint8_t> j = encodeJpeg(plainPicture(side, side), 90, true);
  // The last scan: from its SOS marker to the end-of-image marker.
  std::size_t sos = 0;
  for (std::size_t i = 2; i + 1 < j.size(); ++i)
    if (j[i] == 0xFF && j[i + 1] == 0xDA) sos = i;
  const std::size_t eoi = j.size() - 2;
  std::vector<std::uint8_t> out(j.begin(), j.begin() + std::ptrdiff_t(eoi));
  for (int r = 0; r < repeats; ++r)
    out.insert(out.end(), j.begin() + std::ptrdiff_t(sos), j.begin() + std::ptrdiff_t(eoi));
  out.insert(out.end(), j.begin() + std::ptrdiff_t(eoi), j.end());
  return out;
}

inline void pngChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
                     std::size_t n) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(std::uint8_t(n >> s));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + n);
  const uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
  for (int s = 24; s >= 0; s -= 8) out.push_back(std::uint8_t(crc >> s));
}

// A 16 x 16 gray PNG whose compressed stream carries tailMiB mebibytes of zeros after the image rows:
// about a kilobyte of file per mebibyte.
inline std::vector<std::uint8_t> pngWithZlibTail(int tailMiB) {
  const int side = 16;
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < side; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < side; ++x) rows.push_back(std::uint8_t(16 * x));
  }
  z_stream z{};
  deflateInit(&z, 9);
  std::vector<std::uint8_t> stream;
  auto pump = [&](const std::vector<std::uint8_t>& in, int flush) {
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    std::vector<std::uint8_t> part;
    std::uint8_t buf[65536];
    do {
      z.next_out = buf;
      z.avail_out = sizeof buf;
      deflate(&z, flush);
      part.insert(part.end(), buf, buf + (sizeof buf - z.avail_out));
    } while (z.avail_out == 0);
    return part;
  };
  const std::vector<std::uint8_t> zeros(std::size_t(1) << 20, 0);
  stream = pump(rows, Z_NO_FLUSH);
  for (const std::uint8_t b : pump(zeros, Z_SYNC_FLUSH)) stream.push_back(b);
  // Once the window holds only zeros, a mebibyte of zeros compresses to the same bytes every time.
  const std::vector<std::uint8_t> block = pump(zeros, Z_SYNC_FLUSH);
  deflateEnd(&z);
  for (int i = 2; i < tailMiB; ++i) stream.insert(stream.end(), block.begin(), block.end());
  const std::uint8_t end[] = {0x03, 0x00, 0, 0, 0, 0};  // an empty last block; the checksum never matters
  stream.insert(stream.end(), std::begin(end), std::end(end));

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const std::uint8_t ihdr[13] = {0, 0, 0, side, 0, 0, 0, side, 8, 0, 0, 0, 0};
  pngChunk(out, "IHDR", ihdr, sizeof ihdr);
  for (std::size_t at = 0; at < stream.size(); at += std::size_t(1) << 20)
    pngChunk(out, "IDAT", stream.data() + at, std::min(stream.size() - at, std::size_t(1) << 20));
  pngChunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace murvel::vision::test
