// The process's one seedable random generator. Integer ranges exclude their upper
// end; float ranges include both ends.
#pragma once

#include <cstdint>

namespace engine::random {

void seed(std::uint64_t seed);
// Reseeds from the system's entropy (the default at start).
void seedFromEntropy();

// A value in [minInclusive, maxExclusive); minInclusive when the range is empty.
int range(int minInclusive, int maxExclusive);
// A value in [minInclusive, maxInclusive].
float range(float minInclusive, float maxInclusive);
// A value in [0, 1].
float value();

// Draws from `seed` while it lives, then puts the process's sequence back where
// it was: a fixed sequence (a daily set-up) leaves the game's other draws alone.
class SeededScope {
 public:
  explicit SeededScope(std::uint64_t seed);
  ~SeededScope();
  SeededScope(const SeededScope&) = delete;
  SeededScope& operator=(const SeededScope&) = delete;

 private:
  std::uint64_t saved_;
};

}  // namespace engine::random
