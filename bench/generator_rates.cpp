// How often the generator finds the level asked, and how long it takes: seeds 1..N for each size and
// level, on a few threads, printed as a table (found, median and slowest time, median tries).
// Usage: generator_rates [SEEDS] [JOBS] [SIZES...], sizes as 9 or 12 for square boards.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/generator.h"

int main(int argc, char** argv) {
  using namespace murvel;
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 100;
  const int jobs = argc > 2 ? std::atoi(argv[2]) : 4;
  std::vector<int> sides;
  for (int i = 3; i < argc; ++i) sides.push_back(std::atoi(argv[i]));
  if (sides.empty()) sides = {6, 8, 9, 12, 15};
  std::printf("%-6s %-5s %8s %10s %10s %8s %8s\n", "size", "level", "found", "median ms", "slowest ms",
              "tries", "max");
  for (const int side : sides) {
    for (int level = 1; level <= 5; ++level) {
      struct One {
        bool ok;
        double ms;
        int tries;
      };
      std::vector<One> all(static_cast<std::size_t>(seeds), One{});
      std::atomic<int> next{0};
      auto work = [&] {
        for (int i; (i = next++) < seeds;) {
          const GenerateResult r = generate(side, side, std::uint8_t(level), std::uint64_t(i + 1));
          all[std::size_t(i)] = {r.ok, r.elapsedMs, r.tries};
        }
      };
      std::vector<std::thread> threads;
      for (int j = 0; j < jobs; ++j) threads.emplace_back(work);
      for (std::thread& t : threads) t.join();
      int found = 0;
      std::vector<double> ms;
      std::vector<int> tries;
      for (const One& o : all) {
        found += o.ok ? 1 : 0;
        ms.push_back(o.ms);
        tries.push_back(o.tries);
      }
      std::sort(ms.begin(), ms.end());
      std::sort(tries.begin(), tries.end());
      std::printf("%-6s %-5d %4d/%-3d %10.0f %10.0f %8d %8d\n",
                  (std::to_string(side) + "x" + std::to_string(side)).c_str(), level, found, seeds,
                  ms[ms.size() / 2], ms.back(), tries[tries.size() / 2], tries.back());
      std::fflush(stdout);
    }
  }
  return 0;
}
