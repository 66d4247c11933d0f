// A small random generator with a fixed algorithm (splitmix64), so a seed gives the same numbers everywhere.
#pragma once

#include <cstdint>
#include <utility>

namespace murvel {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in 0..n-1 (0 when n is 0). Rejection keeps it unbiased; the standard distributions are
  // avoided because their results differ between libraries.
  std::uint64_t below(std::uint64_t n) {
    if (n == 0) return 0;
    const std::uint64_t limit = -n % n;  // 2^64 mod n: values under it would favour small results
    for (;;) {
      const std::uint64_t x = next();
      if (x >= limit) return x % n;
    }
  }

  // Fisher-Yates over any random-access range.
  template <typename It>
  void shuffle(It first, It last) {
    const auto count = last - first;
    for (auto i = count - 1; i > 0; --i) std::swap(first[i], first[below(std::uint64_t(i) + 1)]);
  }

 private:
  std::uint64_t m_state;
};

}  // namespace murvel
