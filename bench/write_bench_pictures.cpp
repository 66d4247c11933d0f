// Writes the benchmark's pictures as files, to time murvel import on them as whole processes:
//   write_bench_pictures DIR  ->  DIR/screenshot1000.png, DIR/photo4000x3000.jpg
#include <cstdio>
#include <fstream>

#include "vision/picture_codec.h"
#include "vision_pictures.h"

int main(int argc, char** argv) {
  using namespace murvel::vision;
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_bench_pictures DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const std::vector<std::uint8_t> png = test::png(bench::screenshot());
  const std::vector<std::uint8_t> jpeg = encodeJpeg(test::toRaw(bench::photo()), 85);
  std::ofstream(dir / "screenshot1000.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  std::ofstream(dir / "photo4000x3000.jpg", std::ios::binary)
      .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
  return 0;
}
