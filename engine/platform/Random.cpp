// The process's random generator: a 64-bit generator with our own mapping to
// ranges, so a seed gives the same sequence everywhere.
#include "engine/platform/Random.h"

#include <random>

namespace engine::random {
namespace {

// splitmix64: small, fast, and fully specified.
struct Generator {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};

Generator& generator() {
  static Generator g = [] {
    Generator fresh;
    fresh.state = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    return fresh;
  }();
  return g;
}

}  // namespace

void seed(std::uint64_t value) { generator().state = value; }

void seedFromEntropy() {
  generator().state = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
}

int range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps the distribution uniform.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do {
    draw = generator().next();
  } while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float value() {
  // 24 random bits over [0, 2^24] inclusive of both ends.
  const std::uint64_t draw = generator().next() % ((1u << 24) + 1);
  return static_cast<float>(draw) / static_cast<float>(1u << 24);
}

SeededScope::SeededScope(std::uint64_t value) : saved_(generator().state) { generator().state = value; }

SeededScope::~SeededScope() { generator().state = saved_; }

float range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine::random
