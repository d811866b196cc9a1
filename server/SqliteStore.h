// The embedded store: one SQLite database file in WAL mode. begin() and
// write() gather a batch's touched locations without touching the database;
// stage() turns them into rows, and commitStaged() writes them. A commit writes
// the batch to the log (synchronous=NORMAL); sync() then flushes the log file,
// so a batch is answered only once it survives a crash of the process or the
// machine, while the next batch is already being written. A
// batch writes its net effect: every location it touched is rewritten once
// from the final tree. Checkpoints run on a thread of their own, so that the
// commit path only ever waits for its own log flush.
#pragma once

#include "server/Store.h"

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

namespace pq::server {

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;

  Snapshot load() override;
  std::vector<Change> begin() override;
  void writeAt(const Change& change, std::span<const Json* const> before) override;
  void commit(const Json& tree) override;
  void rollback() noexcept override;
  bool syncsLater() const override { return true; }
  void sync() override;
  bool stagesWrites() const override { return true; }
  std::unique_ptr<StagedBatch> stage(const FindNode& tree) override;
  void commitStaged(const std::vector<StagedBatch*>& batches) override;
  void close() noexcept override;

 private:
  void exec(const char* sql);
  sqlite3_stmt* prepare(const char* sql);
  [[noreturn]] void fail(const std::string& what);
  void checkpointLoop();
  void run(sqlite3_stmt* stmt, const char* what);
  void writeRows(const LeafRows& rows, const std::vector<OwnerChange>& owners);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* deleteExact_ = nullptr;
  sqlite3_stmt* deleteRange_ = nullptr;
  sqlite3_stmt* insertLeaf_ = nullptr;
  sqlite3_stmt* bindOwner_ = nullptr;
  sqlite3_stmt* releaseOwner_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;

  std::vector<TouchedRoot> batchRoots_;
  std::vector<OwnerChange> batchOwners_;

  std::string path_;
  std::string logName_;  // the log's full path, as the file layer knows it
  int walFd_ = -1;
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool stopCheckpoints_ = false;
  std::thread checkpointer_;
};

}  // namespace pq::server
