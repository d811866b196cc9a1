// The embedded store: one SQLite database file in WAL mode, synchronous=FULL so
// that a committed batch survives a crash of the process or the machine.
#pragma once

#include "server/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pq::server {

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;

  Snapshot load() override;
  std::vector<Change> begin() override;
  void write(const Change& change) override;
  void commit(const Json& tree) override;
  void rollback() noexcept override;
  void close() noexcept override;

 private:
  void exec(const char* sql);
  sqlite3_stmt* prepare(const char* sql);
  [[noreturn]] void fail(const std::string& what);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* deleteExact_ = nullptr;
  sqlite3_stmt* deleteRange_ = nullptr;
  sqlite3_stmt* insertLeaf_ = nullptr;
  sqlite3_stmt* bindOwner_ = nullptr;
  sqlite3_stmt* releaseOwner_ = nullptr;
};

}  // namespace pq::server
