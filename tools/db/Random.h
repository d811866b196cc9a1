// The generator's random numbers: xoshiro256** seeded through splitmix64, and
// integer-only distributions, so that a seed gives the same bytes on every
// platform and compiler (no floating point, no standard-library distributions,
// whose results differ between implementations).
#pragma once

#include <cassert>
#include <cstdint>
#include <span>

namespace pqdb {

class Random {
 public:
  explicit Random(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
      seed += 0x9E3779B97F4A7C15ULL;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      word = z ^ (z >> 31);
    }
  }

  std::uint64_t next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
  }

  // Uniform in [0, bound), without modulo bias.
  std::uint64_t below(std::uint64_t bound) {
    assert(bound > 0);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value;
    do {
      value = next();
    } while (value >= limit);
    return value % bound;
  }

  // Uniform in [low, high], both included.
  int between(int low, int high) {
    assert(low <= high);
    return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1));
  }

  // True with a chance of `percent` in 100.
  bool chance(int percent) { return static_cast<int>(below(100)) < percent; }

  // An index drawn with the given integer weights.
  std::size_t weighted(std::span<const int> weights) {
    std::uint64_t total = 0;
    for (int w : weights) total += static_cast<std::uint64_t>(w);
    assert(total > 0);
    std::uint64_t pick = below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
      if (pick < static_cast<std::uint64_t>(weights[i])) return i;
      pick -= static_cast<std::uint64_t>(weights[i]);
    }
    return weights.size() - 1;
  }

  template <class T>
  const T& pick(std::span<const T> items) {
    assert(!items.empty());
    return items[below(items.size())];
  }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t state_[4];
};

}  // namespace pqdb
