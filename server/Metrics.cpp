// Prometheus text rendering of the counters (see Metrics.h).
#include "server/Metrics.h"

#include <sstream>

namespace pq::server {

// Collects request and batch counters and renders them as Prometheus text. The two record methods
// add to the totals, and render reads them under the same mutex, so a scrape sees no half-recorded
// request or batch. Request times are stored one count per bucket and summed into cumulative
// buckets only when rendered, which keeps recording to a single bucket increment. Open streams and
// connections are not kept here: the caller passes their current numbers to render.
void Metrics::recordRequest(const std::string& method, int status, std::chrono::steady_clock::duration took) {
  const double seconds = std::chrono::duration<double>(took).count();
  std::lock_guard lock(mutex_);
  ++requests_[{method, status}];
  // Finds the first bound that is not below the time, as the format's "le" bounds are inclusive. A
  // request of 3 ms passes 0.0005, 0.001 and 0.0025 and lands in index 3, bound 0.005; one of 3 s
  // passes all the bounds and lands in the extra last slot.
  std::size_t bucket = 0;
  while (bucket < kBuckets.size() && seconds > kBuckets[bucket]) ++bucket;
  ++latency_[bucket];
  latencySum_ += seconds;
  ++latencyCount_;
}

void Metrics::recordBatch(std::size_t writes, std::chrono::steady_clock::duration took,
                          std::chrono::steady_clock::duration inStore) {
  std::lock_guard lock(mutex_);
  writes_ += writes;
  ++batches_;
  commitSeconds_ += std::chrono::duration<double>(took).count();
  storeSeconds_ += std::chrono::duration<double>(inStore).count();
}

std::string Metrics::render(std::size_t openStreams, std::size_t openConnections) const {
  std::ostringstream out;
  std::lock_guard lock(mutex_);
  out << "# HELP pitchquiz_requests_total HTTP requests answered, by method and status.\n"
      << "# TYPE pitchquiz_requests_total counter\n";
  for (const auto& [key, count] : requests_) {
    out << "pitchquiz_requests_total{method=\"" << key.first << "\",code=\"" << key.second << "\"} " << count
        << "\n";
  }
  out << "# HELP pitchquiz_writes_total Writes made durable.\n# TYPE pitchquiz_writes_total counter\n"
      << "pitchquiz_writes_total " << writes_ << "\n"
      << "# HELP pitchquiz_commits_total Store transactions (each holds a batch of writes).\n"
      << "# TYPE pitchquiz_commits_total counter\npitchquiz_commits_total " << batches_ << "\n"
      << "# HELP pitchquiz_commit_seconds_total Time spent on batches: rule checks, store, publishing.\n"
      << "# TYPE pitchquiz_commit_seconds_total counter\npitchquiz_commit_seconds_total " << commitSeconds_ << "\n"
      << "# HELP pitchquiz_store_seconds_total Commit time spent writing and syncing the store.\n"
      << "# TYPE pitchquiz_store_seconds_total counter\npitchquiz_store_seconds_total " << storeSeconds_ << "\n"
      << "# HELP pitchquiz_open_streams Event streams open now.\n# TYPE pitchquiz_open_streams gauge\n"
      << "pitchquiz_open_streams " << openStreams << "\n"
      << "# HELP pitchquiz_open_connections Client connections open now.\n"
      << "# TYPE pitchquiz_open_connections gauge\npitchquiz_open_connections " << openConnections << "\n"
      << "# HELP pitchquiz_request_duration_seconds Time from a complete request to its answer.\n"
      << "# TYPE pitchquiz_request_duration_seconds histogram\n";
  // Each rendered bucket must include all the faster ones: stored counts 2, 0, 1 come out as 2, 2,
  // 3.
  std::uint64_t cumulative = 0;
  for (std::size_t i = 0; i < kBuckets.size(); ++i) {
    cumulative += latency_[i];
    out << "pitchquiz_request_duration_seconds_bucket{le=\"" << kBuckets[i] << "\"} " << cumulative << "\n";
  }
  // Adding the slot past the last bound makes +Inf equal latencyCount_, since recordRequest raises
  // one slot and the count together.
  cumulative += latency_[kBuckets.size()];
  out << "pitchquiz_request_duration_seconds_bucket{le=\"+Inf\"} " << cumulative << "\n"
      << "pitchquiz_request_duration_seconds_sum " << latencySum_ << "\n"
      << "pitchquiz_request_duration_seconds_count " << latencyCount_ << "\n";
  return out.str();
}

}  // namespace pq::server
