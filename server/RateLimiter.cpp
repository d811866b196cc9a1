// Token buckets (see RateLimiter.h).
#include "server/RateLimiter.h"

#include <algorithm>

namespace pq::server {

// Refills a key's bucket by the time passed and takes one token per allowed call, with the buckets
// guarded by one mutex. A new bucket starts full, and a refused call takes no token.
RateLimiter::RateLimiter(double perSecond) : rate_(perSecond) {}

bool RateLimiter::allow(const std::string& key) {
  if (rate_ <= 0) return true;
  const auto now = std::chrono::steady_clock::now();
  // A rate below one, such as 0.5, still needs room for a whole token, or no call would pass.
  const double burst = std::max(1.0, rate_);
  std::lock_guard lock(mutex_);
  if (now - lastSweep_ > std::chrono::seconds(60)) {
    // Forget buckets that have filled up again, so idle clients cost nothing.
    std::erase_if(buckets_, [&](const auto& item) {
      return item.second.tokens + std::chrono::duration<double>(now - item.second.last).count() * rate_ >= burst;
    });
    lastSweep_ = now;
  }
  auto [it, inserted] = buckets_.try_emplace(key, Bucket{burst, now});
  Bucket& bucket = it->second;
  if (!inserted) {
    bucket.tokens =
        std::min(burst, bucket.tokens + std::chrono::duration<double>(now - bucket.last).count() * rate_);
    bucket.last = now;
  }
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

}  // namespace pq::server
