// Counters behind /metrics, in the Prometheus text format.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace pq::server {

// Holds running totals for requests and write batches, fed by the record methods and turned into
// text by render. The private fields are guarded by mutex_, which is mutable so that the const
// render can lock it.
struct Metrics {
  static constexpr std::array<double, 12> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                      0.05,   0.1,   0.25,   0.5,   1.0,  2.5};

  void recordRequest(const std::string& method, int status, std::chrono::steady_clock::duration took);
  void recordBatch(std::size_t writes, std::chrono::steady_clock::duration took,
                   std::chrono::steady_clock::duration inStore);
  std::string render(std::size_t openStreams, std::size_t openConnections) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, int>, std::uint64_t> requests_;
  // Counts per bucket, not cumulative; the extra last element takes times above the largest bound.
  std::array<std::uint64_t, kBuckets.size() + 1> latency_{};
  double latencySum_ = 0;
  std::uint64_t latencyCount_ = 0;
  std::uint64_t writes_ = 0;
  std::uint64_t batches_ = 0;
  double commitSeconds_ = 0;
  double storeSeconds_ = 0;
};

}  // namespace pq::server
