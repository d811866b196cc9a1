// The shared store: PostgreSQL, for several server processes on one database.
// Writers take one transaction-level advisory lock, so batches are serialized
// across processes; each batch also appends its changes to a change log and
// NOTIFYs, and the other processes replay the log into their trees and streams.
#pragma once

#include "server/Store.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

struct pg_conn;

namespace pq::server {

class PostgresStore final : public Store {
 public:
  explicit PostgresStore(const std::string& conninfo);
  ~PostgresStore() override;

  Snapshot load() override;
  std::vector<Change> begin() override;
  void writeAt(const Change& change, std::span<const Json* const> before) override;
  void commit(const Json& tree) override;
  void rollback() noexcept override;
  std::vector<Change> poll() override;
  void setWakeup(std::function<void()> wake) override;
  void close() noexcept override;

 private:
  std::vector<Change> fetchSince(std::int64_t& seq);
  void listen();
  void connect();
  void exec(const char* sql);

  std::string conninfo_;
  pg_conn* conn_ = nullptr;
  std::int64_t lastSeq_ = 0;
  std::int64_t batchSeq_ = 0;  // position reached inside the open batch
  std::string origin_;
  Json batchChanges_ = Json::array();
  std::vector<Keys> batchRoots_;
  std::unordered_map<std::string, std::optional<std::string>> batchOwners_;
  std::uint64_t commits_ = 0;

  std::mutex wakeMutex_;
  std::function<void()> wake_;
  std::atomic<bool> stopListening_{false};
  int stopPipe_[2] = {-1, -1};
  std::thread listener_;
};

}  // namespace pq::server
