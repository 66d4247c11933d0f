// libFuzzer entry: arbitrary bytes through the PNG and JPEG decoders alone, with a small pixel limit so
// the fuzzer spends its time in the parsers: a picture is decoded whole or refused with a reason.
#include <cstdio>
#include <cstdlib>
#include <span>

#include "vision/picture_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const murvel::vision::RawPicture p = murvel::vision::decodeRaw(std::span(data, size), 1 << 20);
  const bool whole =
      p.width > 0 && p.height > 0 && p.bgr.size() == std::size_t(p.width) * std::size_t(p.height) * 3;
  if (whole == !p.problem.empty() || (!whole && !p.bgr.empty())) {
    std::fprintf(stderr, "fuzz_decode: %dx%d, %zu bytes, problem '%s'\n", p.width, p.height, p.bgr.size(),
                 p.problem.c_str());
    std::abort();
  }
  return 0;
}
