// PNG and JPEG through libpng and libjpeg-turbo. Both report errors by longjmp; nothing with a destructor
// lives in a frame the jump leaves, and what a decoder made lives in the caller's frame.
#include "vision/picture_codec.h"

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <stdio.h>  // jpeglib.h needs FILE declared first

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace murvel::vision {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// libjpeg keeps a progressive picture's coefficients whole; 50 megapixels in three channels need 300 MB.
constexpr long kMaxJpegMemory = 1L << 30;

// Reads count bytes, the highest first: 01 2C gives 1 * 256 + 44 = 300. Nothing is checked against
// the span's end, so the caller makes sure that at + count fits.
std::int64_t bigEndian(std::span<const std::uint8_t> b, std::size_t at, int count) {
  std::int64_t v = 0;
  for (int i = 0; i < count; ++i) v = v * 256 + b[at + std::size_t(i)];
  return v;
}

// Walks the marker segments from just after the two-byte start marker until a frame header gives
// the size. No pixel data is decoded; a broken chain or an early end gives {0, 0}.
PictureSize jpegHeaderSize(std::span<const std::uint8_t> b) {
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return {};
    const std::uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // markers without a length
      i += 2;
      continue;
    }
    // The length counts its own two bytes but not the two of the marker. A segment at 2 with
    // length 16 therefore ends at 2 + 2 + 16 = 20, where the next marker starts; a length below 2
    // is malformed.
    const std::int64_t length = bigEndian(b, i + 2, 2);
    if (length < 2) return {};
    // C4, C8 and CC lie in the range of the frame markers but are none: they stand for Huffman
    // tables, a reserved code and arithmetic coding settings.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (i + 9 > b.size()) return {};
      // After marker and length comes one byte of sample precision, then the height at i + 5 and
      // the width at i + 7. Height is stored first, hence the swapped order here.
      return {bigEndian(b, i + 7, 2), bigEndian(b, i + 5, 2)};
    }
    i += 2 + std::size_t(length);
  }
  return {};
}

// Alpha over white, in place: four bytes a pixel become three.
void flattenOnWhite(std::vector<std::uint8_t>& px, std::size_t pixels) {
  // Going forward is what makes this work in place: pixel i is written from 3 * i and read from 4
  // * i, so no write reaches a byte still to be read. The 127 rounds to nearest: black at alpha
  // 128 gives (0 + 255 * 127 + 127) / 255 = 127.
  for (std::size_t i = 0; i < pixels; ++i) {
    const unsigned a = px[4 * i + 3];
    for (std::size_t k = 0; k < 3; ++k)
      px[3 * i + k] = std::uint8_t((px[4 * i + k] * a + 255 * (255 - a) + 127) / 255);
  }
  px.resize(pixels * 3);
}

// ---- PNG ----

struct PngJob {
  std::jmp_buf jump;
  // Stays empty when libpng failed before it could say why; decodePng then reports "no memory".
  char message[200] = {};
  std::int64_t maxPixels = 0;
  RawPicture* out = nullptr;
  std::vector<png_bytep>* rows = nullptr;
  bool interlaced = false;
  bool alpha = false;  // decoded as four bytes a pixel, to be laid on white after
  bool done = false;
  const PixelPlace* place = nullptr;
  // Set only when place supplied the memory. The picture's own bgr is then empty, and decodeInto
  // has nothing left to copy.
  std::uint8_t* placed = nullptr;
};

// libpng requires that an error handler does not return. The text is copied into the job first,
// because the jump abandons the frames in which it may have been built.
void pngError(png_structp png, png_const_charp message) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  std::snprintf(job->message, sizeof job->message, "%s", message);
  std::longjmp(job->jump, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// The header is in: refuse a picture too large before a row is allocated, then ask for 8-bit BGRA.
void pngInfo(png_structp png, png_infop info) {
  auto* job = static_cast<PngJob*>(png_get_progressive_ptr(png));
  const std::int64_t w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  // Both sides are at most 2^31 - 1, so their product fits in 64 bits. png_error does not return:
  // it ends in the jump in pngError.
  if (w <= 0 || h <= 0 || w * h > job->maxPixels) png_error(png, "too large");
  job->interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  // Expanding turns palette and low-bit grey into 8-bit samples and a tRNS chunk into an alpha
  // channel. Together with the next calls this leaves just two row layouts, BGR and BGRA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  job->alpha =
      (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t channels = job->alpha ? 4 : 3;
  // The row size is asked after png_read_update_info, so it reflects the conversions above. The
  // row pointers below rest on exactly width * channels bytes a row; any other layout would write
  // past the rows.
  if (png_get_rowbytes(png, info) != std::size_t(w) * channels) png_error(png, "unexpected row layout");
  bool allocated = true;  // a failed allocation must not throw through libpng
  std::uint8_t* pixels = nullptr;
  try {
    job->out->width = int(w);
    job->out->height = int(h);
    job->rows->resize(std::size_t(h));
    // A picture without transparency goes straight where the caller wants its pixels.
    if (job->place && !job->alpha) {
      pixels = job->placed = (*job->place)(int(w), int(h));
    } else {
      job->out->bgr.resize(std::size_t(w * h) * channels);
      pixels = job->out->bgr.data();
    }
  } catch (const std::bad_alloc&) {
    allocated = false;
  }
  // The error is raised here, not in the catch block, so that the jump does not leave a handler
  // while its exception is still alive. A place that returned nullptr ends here too.
  if (!allocated || !pixels) png_error(png, "no memory");
  for (std::int64_t y = 0; y < h; ++y) (*job->rows)[std::size_t(y)] = pixels + std::size_t(y * w) * channels;
}

// Called for each row as it is decoded. In an interlaced picture a row comes by in several passes,
// and combining adds each pass's pixels to what the earlier ones left; a null row means this pass
// brought nothing new for it.
void pngRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
  auto* job = static_cast<PngJob*>(png_get_progressive_ptr(png));
  if (!row || number >= job->rows->size()) return;
  png_progressive_combine_row(png, (*job->rows)[number], row);
  // Interlaced pictures have passes 0 to 6, so the last row counts as the end only in pass 6.
  if (number + 1 == job->rows->size() && (!job->interlaced || pass == 6)) job->done = true;
}

// Also the way an interlaced picture of odd height finishes: pass 6 carries only rows 1, 3, 5 and
// so on, so for a height of 5 the last row, 4, arrives as null and pngRow does not set done.
void pngEnd(png_structp png, png_infop) {
  static_cast<PngJob*>(png_get_progressive_ptr(png))->done = true;
}

// Fed piece by piece, so reading stops as soon as the image rows are in: whatever follows them (more
// compressed data, up to the file's size, or chunks) is never inflated nor read.
bool decodePngInto(PngJob& job, png_structp png, png_infop info, std::span<const std::uint8_t> bytes) {
  // Must come before the first libpng call that can fail, since pngError jumps back to here. The
  // frame has to stay alive while libpng runs, which is why feeding the data happens in this same
  // function.
  if (setjmp(job.jump)) return false;
  // Lifts libpng's own limits on width and height, so that the pixel count checked in pngInfo
  // decides.
  png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
  png_set_chunk_cache_max(png, kMaxPngChunks);
  png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
  png_set_progressive_read_fn(png, &job, pngInfo, pngRow, pngEnd);
  constexpr std::size_t kPiece = 16384;
  // done is looked at between pieces. A file of 40000 bytes goes in as 16384, 16384 and 7232.
  for (std::size_t at = 0; at < bytes.size() && !job.done; at += kPiece)
    png_process_data(png, info, const_cast<png_bytep>(bytes.data() + at),
                     std::min(kPiece, bytes.size() - at));
  if (!job.done) png_error(png, "file ends early");
  return true;
}

RawPicture decodePng(std::span<const std::uint8_t> bytes, std::int64_t maxPixels,
                     const PixelPlace* place = nullptr, std::uint8_t** placed = nullptr) {
  RawPicture out;
  std::vector<png_bytep> rows;
  PngJob job;
  job.maxPixels = maxPixels;
  job.place = place;
  job.out = &out;
  job.rows = &rows;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, pngError, pngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool ok = info && decodePngInto(job, png, info, bytes);
  // Runs after success and failure alike, as the jump lands in decodePngInto and returns normally
  // from there.
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (!ok) {
    out = RawPicture{};
    out.problem = job.message[0] ? job.message : "no memory";
    // libpng reports a failure as text only, so running out of memory has to be recognised by its
    // wording.
    out.outOfMemory = !job.message[0] || out.problem == "no memory" || out.problem == "Out of memory" ||
                      out.problem.find("Insufficient memory") != std::string::npos;
    return out;
  }
  // Pixels with alpha are always in out.bgr, because pngInfo uses place for opaque pictures only.
  if (job.alpha) flattenOnWhite(out.bgr, std::size_t(out.width) * std::size_t(out.height));
  if (placed) *placed = job.placed;
  return out;
}

// ---- JPEG ----

struct JpegJob {
  // Must stay the first member: libjpeg hands back only a pointer to err, and the handlers cast
  // that to the whole JpegJob.
  jpeg_error_mgr err;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
};

void jpegError(j_common_ptr c) {
  auto* job = reinterpret_cast<JpegJob*>(c->err);
  (*c->err->format_message)(c, job->message);
  std::longjmp(job->jump, 1);
}

// Drops warnings as well as trace messages. libjpeg treats much damage as a warning, so a JPEG cut
// short can still decode, with filler for the missing part, where a PNG fails with "file ends
// early".
void jpegMessage(j_common_ptr, int) {}

// A scan repeated a thousand times is a small file that keeps a decoder busy for minutes.
void jpegProgress(j_common_ptr c) {
  auto* d = reinterpret_cast<j_decompress_ptr>(c);
  if (d->input_scan_number > kMaxJpegScans) {
    auto* job = reinterpret_cast<JpegJob*>(c->err);
    std::snprintf(job->message, sizeof job->message, "more than %d scans", kMaxJpegScans);
    std::longjmp(job->jump, 1);
  }
}

// The EXIF orientation (1 to 8) from an APP1 marker, 1 when there is none.
int exifOrientation(j_decompress_ptr d) {
  for (jpeg_saved_marker_ptr m = d->marker_list; m; m = m->next) {
    // 14 bytes are the six of the "Exif" tag and the eight of the TIFF header after it. APP1 also
    // carries other data, such as XMP, so a marker without the tag is passed over.
    if (m->marker != JPEG_APP0 + 1 || m->data_length < 14 || std::memcmp(m->data, "Exif\0\0", 6) != 0)
      continue;
    const std::span<const std::uint8_t> t(m->data + 6, m->data_length - 6);
    const bool little = t[0] == 'I';
    if (!little && t[0] != 'M') return 1;
    // Reads n bytes in the file's own byte order. Past the end it gives 0, so a wrong offset
    // yields no entries or no matching tag instead of a read outside the marker. Big-endian 01 12
    // becomes 0x12 | 0x01 << 8 = 0x0112.
    auto get = [&](std::size_t at, int n) -> std::uint32_t {
      if (at + std::size_t(n) > t.size()) return 0;
      std::uint32_t v = 0;
      for (int i = 0; i < n; ++i) v |= std::uint32_t(t[at + std::size_t(little ? i : n - 1 - i)]) << (8 * i);
      return v;
    };
    const std::size_t ifd = get(4, 4);
    const std::uint32_t entries = get(ifd, 2);
    for (std::uint32_t e = 0; e < entries && e < 200; ++e) {
      // The directory starts with a two-byte count, followed by entries of 12 bytes: tag, type,
      // count, and the value at offset 8.
      const std::size_t at = ifd + 2 + 12 * std::size_t(e);
      if (get(at, 2) == 0x0112) {
        const std::uint32_t v = get(at + 8, 2);
        return v >= 1 && v <= 8 ? int(v) : 1;
      }
    }
  }
  return 1;
}

bool decodeJpegInto(JpegJob& job, jpeg_decompress_struct& d, std::span<const std::uint8_t> bytes,
                    std::int64_t maxPixels, RawPicture& out, int& orientation, const PixelPlace* place,
                    std::uint8_t** placed) {
  // Set before jpeg_create_decompress, which can itself fail and jump. What must survive the jump
  // comes in by reference from decodeJpeg.
  if (setjmp(job.jump)) return false;
  jpeg_create_decompress(&d);
  // The memory manager exists only once jpeg_create_decompress has run. That call also clears the
  // struct, so the progress hook has to be set after it as well.
  d.mem->max_memory_to_use = kMaxJpegMemory;
  job.progress.progress_monitor = jpegProgress;
  d.progress = &job.progress;
  jpeg_mem_src(&d, bytes.data(), static_cast<unsigned long>(bytes.size()));
  // Must precede jpeg_read_header, or the APP1 markers are skipped and exifOrientation finds an
  // empty list.
  jpeg_save_markers(&d, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&d, TRUE);
  const std::int64_t w = d.image_width, h = d.image_height;
  // Checked before jpeg_start_decompress, which allocates the working buffers for the picture.
  if (w <= 0 || h <= 0 || w * h > maxPixels) {
    std::snprintf(job.message, sizeof job.message, "too large");
    return false;
  }
  orientation = exifOrientation(&d);
  const bool cmyk = d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK;
  // Straight into three bytes a pixel; only CMYK needs a pass of its own.
  d.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(&d);
  const int channels = cmyk ? 4 : 3;
  if (d.output_components != channels) {
    std::snprintf(job.message, sizeof job.message, "unexpected colour layout");
    return false;
  }
  out.width = int(d.output_width);
  out.height = int(d.output_height);
  // An upright plain JPEG goes straight where the caller wants its pixels.
  std::uint8_t* rows = nullptr;
  // A turned photo needs its pixels in out.bgr, because orient works there; CMYK needs four bytes
  // a pixel, more than the caller's rows have.
  if (place && !cmyk && orientation <= 1) {
    *placed = rows = (*place)(out.width, out.height);
    if (!rows) {
      std::snprintf(job.message, sizeof job.message, "no memory");
      return false;
    }
  } else {
    out.bgr.resize(std::size_t(out.width) * std::size_t(out.height) * std::size_t(channels));
    rows = out.bgr.data();
  }
  // jpeg_read_scanlines advances output_scanline itself, which both ends the loop and picks the
  // next row.
  while (d.output_scanline < d.output_height) {
    JSAMPROW row = rows + std::size_t(d.output_scanline) * std::size_t(out.width) * std::size_t(channels);
    jpeg_read_scanlines(&d, &row, 1);
  }
  if (cmyk) {
    // Adobe's CMYK JPEGs store the channels inverted: each is already 255 minus the ink.
    const std::size_t pixels = std::size_t(out.width) * std::size_t(out.height);
    for (std::size_t i = 0; i < pixels; ++i) {
      // All four values are read before the first write, as the three-byte result overlaps the
      // four-byte source. Yellow ink takes away blue, so blue comes from y: y = 200 and k = 128
      // give 200 * 128 / 255 = 100.
      const unsigned c = out.bgr[4 * i], m = out.bgr[4 * i + 1], y = out.bgr[4 * i + 2],
                     k = out.bgr[4 * i + 3];
      out.bgr[3 * i] = std::uint8_t(y * k / 255);
      out.bgr[3 * i + 1] = std::uint8_t(m * k / 255);
      out.bgr[3 * i + 2] = std::uint8_t(c * k / 255);
    }
    out.bgr.resize(pixels * 3);
  }
  return true;
}

// Turns or mirrors the picture upright as its EXIF orientation asks.
void orient(RawPicture& p, int orientation) {
  // Also keeps out a picture whose pixels went to the caller's memory: its bgr is empty, and
  // decodeJpegInto uses place only for orientations up to 1.
  if (orientation <= 1) return;
  const int w = p.width, h = p.height;
  const bool swap = orientation >= 5;
  const int ow = swap ? h : w, oh = swap ? w : h;
  std::vector<std::uint8_t> o(p.bgr.size());
  // Goes over the upright result and looks up the source pixel for each place. With orientation 6
  // a 4 x 3 picture becomes 3 x 4, and its top left pixel comes from (0, 3 - 1 - 0), the old
  // bottom left: a quarter turn clockwise.
  for (int y = 0; y < oh; ++y)
    for (int x = 0; x < ow; ++x) {
      int sx = x, sy = y;
      switch (orientation) {
        case 2:
          sx = w - 1 - x;
          break;
        case 3:
          sx = w - 1 - x, sy = h - 1 - y;
          break;
        case 4:
          sy = h - 1 - y;
          break;
        case 5:
          sx = y, sy = x;
          break;
        case 6:
          sx = y, sy = h - 1 - x;
          break;
        case 7:
          sx = w - 1 - y, sy = h - 1 - x;
          break;
        case 8:
          sx = w - 1 - y, sy = x;
          break;
        default:
          break;
      }
      std::memcpy(&o[(std::size_t(y) * std::size_t(ow) + std::size_t(x)) * 3],
                  &p.bgr[(std::size_t(sy) * std::size_t(w) + std::size_t(sx)) * 3], 3);
    }
  p.bgr = std::move(o);
  p.width = ow;
  p.height = oh;
}

RawPicture decodeJpeg(std::span<const std::uint8_t> bytes, std::int64_t maxPixels,
                      const PixelPlace* place = nullptr, std::uint8_t** placed = nullptr) {
  RawPicture out;
  JpegJob job;
  // Zeroed so that jpeg_destroy_decompress finds no memory manager to free when creation failed
  // early.
  jpeg_decompress_struct d{};
  d.err = jpeg_std_error(&job.err);
  // jpeg_std_error fills in every handler, so the two replacements have to come after it. The
  // default error_exit would end the process.
  job.err.error_exit = jpegError;
  job.err.emit_message = jpegMessage;
  int orientation = 1;
  const bool ok = decodeJpegInto(job, d, bytes, maxPixels, out, orientation, place, placed);
  const bool noMemory = job.err.msg_code == JERR_OUT_OF_MEMORY;
  jpeg_destroy_decompress(&d);
  if (!ok) {
    out = RawPicture{};
    out.problem = job.message[0] ? job.message : "no memory";
    out.outOfMemory = noMemory || !job.message[0] || out.problem == "no memory";
    return out;
  }
  orient(out, orientation);
  return out;
}

// ---- writers ----

void pngWrite(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

// Given as an empty function because libpng replaces a null one by its default, which would take
// the vector behind the io pointer for a FILE.
void pngFlush(png_structp) {}

// The rows point into p.bgr, and out and rows belong to encodePng, so a jump back to here leaves
// both intact.
bool encodePngInto(PngJob& job, png_structp png, png_infop info, const RawPicture& p,
                   std::vector<std::uint8_t>& out, std::vector<png_bytep>& rows) {
  if (setjmp(job.jump)) return false;
  png_set_write_fn(png, &out, pngWrite, pngFlush);
  png_set_IHDR(png, info, png_uint_32(p.width), png_uint_32(p.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_bgr(png);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

PictureKind pictureKind(std::span<const std::uint8_t> b) {
  if (b.size() >= 8 && std::equal(std::begin(kPngSignature), std::end(kPngSignature), b.begin()))
    return PictureKind::png;
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return PictureKind::jpeg;
  return PictureKind::none;
}

// For a JPEG this is the size as stored, before any EXIF turn: a photo with orientation 5 to 8
// comes out of decodeRaw with width and height exchanged.
PictureSize pictureSize(std::span<const std::uint8_t> b) {
  switch (pictureKind(b)) {
    case PictureKind::png:
      // The signature takes 8 bytes, then the first chunk has its length at 8, its type at 12, the
      // width at 16 and the height at 20, so 24 bytes are enough.
      if (b.size() < 24 || std::memcmp(&b[12], "IHDR", 4) != 0) return {};
      return {bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
    case PictureKind::jpeg:
      return jpegHeaderSize(b);
    default:
      return {};
  }
}

RawPicture decodeRaw(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
  switch (pictureKind(bytes)) {
    case PictureKind::png:
      return decodePng(bytes, maxPixels);
    case PictureKind::jpeg:
      return decodeJpeg(bytes, maxPixels);
    default: {
      RawPicture r;
      r.problem = "neither PNG nor JPEG";
      return r;
    }
  }
}

RawPicture decodeInto(std::span<const std::uint8_t> bytes, std::int64_t maxPixels, const PixelPlace& place) {
  std::uint8_t* placed = nullptr;
  const PictureKind kind = pictureKind(bytes);
  RawPicture r = kind == PictureKind::jpeg  ? decodeJpeg(bytes, maxPixels, &place, &placed)
                 : kind == PictureKind::png ? decodePng(bytes, maxPixels, &place, &placed)
                                            : decodeRaw(bytes, maxPixels);
  // Either the pixels already lie in the caller's memory or there are none, so place is not asked
  // a second time.
  if (placed || !r.problem.empty()) return r;
  // Decoded into a buffer of its own (a PNG, a CMYK or turned photo): copied where it belongs.
  std::uint8_t* to = place(r.width, r.height);
  if (!to) {
    r = RawPicture{};
    r.problem = "no memory";
    r.outOfMemory = true;
    return r;
  }
  std::memcpy(to, r.bgr.data(), r.bgr.size());
  // Assigning a new vector gives the memory back; clear() would keep it reserved.
  r.bgr = std::vector<std::uint8_t>();
  return r;
}

// Expects p.bgr to hold width * height * 3 bytes. An empty result means that encoding failed, as a
// partly written file is thrown away.
std::vector<std::uint8_t> encodePng(const RawPicture& p) {
  std::vector<std::uint8_t> out;
  PngJob job;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, pngError, pngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A negative height is raised to 0, since as std::size_t it would ask for an enormous vector.
  std::vector<png_bytep> rows(std::size_t(std::max(p.height, 0)));
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = const_cast<png_bytep>(p.bgr.data() + y * std::size_t(p.width) * 3);
  const bool ok = info && encodePngInto(job, png, info, p, out, rows);
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!ok) out.clear();
  return out;
}

std::vector<std::uint8_t> encodeJpeg(const RawPicture& p, int quality, bool progressive) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);  // a writer fed our own well-formed pixels has nothing to fail on
  jpeg_create_compress(&c);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates one itself and enlarges it as needed. It belongs to this
  // function, not to the compressor, hence the free at the end.
  jpeg_mem_dest(&c, &buffer, &size);
  c.image_width = JDIMENSION(p.width);
  c.image_height = JDIMENSION(p.height);
  c.input_components = 3;
  c.in_color_space = JCS_EXT_BGR;
  // The defaults depend on in_color_space and overwrite earlier settings, so the colour space is
  // set before this call and quality and progression after it.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(p.bgr.data() + std::size_t(c.next_scanline) * std::size_t(p.width) * 3);
    jpeg_write_scanlines(&c, &row, 1);
  }
  // Flushes the last bytes and stores the final buffer and size; before this call neither may be
  // used for the copy.
  jpeg_finish_compress(&c);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&c);
  std::free(buffer);
  return out;
}

}  // namespace murvel::vision
