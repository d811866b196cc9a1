// Per-key token buckets (writes per second per address, per token).
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pq::server {

class RateLimiter {
 public:
  // `perSecond` requests a second on average, bursts up to the same number;
  // 0 disables the limit.
  explicit RateLimiter(double perSecond);
  bool allow(const std::string& key);

 private:
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point last;
  };
  double rate_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  std::chrono::steady_clock::time_point lastSweep_ = std::chrono::steady_clock::now();
};

}  // namespace pq::server
