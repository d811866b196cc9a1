// SQLite store (see SqliteStore.h).
#include "server/SqliteStore.h"

#include "server/GatheredLogVfs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <utility>

namespace pq::server {
namespace {

// The text must outlive the statement's next step (every caller steps at once).
void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  // SQLite keeps the pointer instead of copying the text. It dangles once the caller's string is
  // gone, so every parameter is bound again before the next step.
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

// A constructor that throws never reaches the destructor, so each failure after the open attempt
// calls close() itself.
SqliteStore::SqliteStore(const std::string& path) : path_(path) {
  if (path.empty()) throw StoreError("sqlite: empty database path");
  // NOMUTEX turns off SQLite's own locking of the connection: two threads must not use `db_` at
  // the same time.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      gatheredLogVfs()) != SQLITE_OK) {
    // A failed open usually still returns a handle, which holds the message and must be closed;
    // copy the message first.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    close();
    throw StoreError("sqlite: cannot open " + path + ": " + message);
  }
  try {
    if (const char* full = sqlite3_db_filename(db_, "main")) logName_ = std::string(full) + "-wal";
    sqlite3_busy_timeout(db_, 5000);
    // Small pages: a commit logs every page it touches, and a leaderboard write
    // touches about one. (Takes effect when the file is created.)
    exec("PRAGMA page_size=1024");
    // A negative size counts KiB: 65536 KiB is a 64 MiB page cache.
    exec("PRAGMA cache_size=-65536");
    // Has to follow page_size, which can no longer change once the database is in WAL mode.
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");    // the log is flushed by sync()
    exec("PRAGMA wal_autocheckpoint=0");  // see checkpointLoop()
    exec("CREATE TABLE IF NOT EXISTS leaves (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    exec("CREATE TABLE IF NOT EXISTS owners (entry TEXT PRIMARY KEY, hash TEXT NOT NULL) WITHOUT ROWID");
    deleteExact_ = prepare("DELETE FROM leaves WHERE path = ?1");
    // Keys never contain '/', and '0' follows '/', so [P/, P0) is exactly P's subtree.
    deleteRange_ = prepare("DELETE FROM leaves WHERE path = ?1 OR (path >= ?2 AND path < ?3)");
    insertLeaf_ = prepare("INSERT OR REPLACE INTO leaves (path, value) VALUES (?1, ?2)");
    bindOwner_ = prepare("INSERT OR REPLACE INTO owners (entry, hash) VALUES (?1, ?2)");
    releaseOwner_ = prepare("DELETE FROM owners WHERE entry = ?1");
    // Prepared once: parsing them again took a tenth of the commit thread.
    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
  } catch (...) {
    close();
    throw;
  }
  // Started last, so no setup step can fail while the thread is running.
  checkpointer_ = std::thread([this] { checkpointLoop(); });
}

void SqliteStore::checkpointLoop() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // Even a handle from a failed open has to be released.
    sqlite3_close(db);
    return;  // commits still work; the log just grows until the next start
  }
  sqlite3_busy_timeout(db, 100);
  std::unique_lock lock(checkpointMutex_);
  while (!stopCheckpoints_) {
    // An early or spurious wake-up only brings the next checkpoint forward; the flag alone ends
    // the loop.
    checkpointWake_.wait_for(lock, std::chrono::milliseconds(200));
    // Not held during the checkpoint, so close() can set the flag meanwhile; the loop sees it on
    // its next test.
    lock.unlock();
    // Passive: copies what it can without ever blocking the writer.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
  lock.unlock();
  // One last pass for what was committed since the previous one.
  sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  sqlite3_close(db);
}

SqliteStore::~SqliteStore() { close(); }

// Can run more than once, and on a half-built store: whatever is released is reset to its empty
// state. The statements go before the connection, because sqlite3_close() refuses while one is
// still open.
void SqliteStore::close() noexcept {
  {
    std::lock_guard lock(checkpointMutex_);
    stopCheckpoints_ = true;
    checkpointWake_.notify_all();
  }
  if (checkpointer_.joinable()) checkpointer_.join();
  if (walFd_ >= 0) {
    ::close(walFd_);
    walFd_ = -1;
  }
  for (auto** stmt :
       {&deleteExact_, &deleteRange_, &insertLeaf_, &bindOwner_, &releaseOwner_, &begin_, &commit_}) {
    // Does nothing on null, which covers statements the constructor never got to prepare.
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

void SqliteStore::fail(const std::string& what) {
  throw StoreError("sqlite: " + what + ": " + sqlite3_errmsg(db_));
}

void SqliteStore::exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw StoreError(std::string("sqlite: ") + sql + ": " + message);
  }
}

sqlite3_stmt* SqliteStore::prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) fail(std::string("prepare ") + sql);
  return stmt;
}

Store::Snapshot SqliteStore::load() {
  Snapshot snapshot;
  sqlite3_stmt* leaves = prepare("SELECT path, value FROM leaves");
  int rc;
  while ((rc = sqlite3_step(leaves)) == SQLITE_ROW) {
    const auto* path = reinterpret_cast<const char*>(sqlite3_column_text(leaves, 0));
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(leaves, 1));
    try {
      addLeaf(snapshot.tree, path ? path : "", value ? value : "");
    } catch (...) {
      // An unfinalized statement would leak and keep the connection from closing.
      sqlite3_finalize(leaves);
      throw;
    }
  }
  sqlite3_finalize(leaves);
  // The loop also ends on an error; without this test a failed read would pass for a smaller tree.
  if (rc != SQLITE_DONE) fail("reading leaves");
  sqlite3_stmt* owners = prepare("SELECT entry, hash FROM owners");
  while ((rc = sqlite3_step(owners)) == SQLITE_ROW) {
    snapshot.owners.emplace(reinterpret_cast<const char*>(sqlite3_column_text(owners, 0)),
                            reinterpret_cast<const char*>(sqlite3_column_text(owners, 1)));
  }
  sqlite3_finalize(owners);
  if (rc != SQLITE_DONE) fail("reading owners");
  return snapshot;
}

// Opens no transaction, commitStaged() does that. Clearing also drops what an abandoned batch had
// gathered.
std::vector<Change> SqliteStore::begin() {
  batchRoots_.clear();
  batchOwners_.clear();
  return {};
}

void SqliteStore::run(sqlite3_stmt* stmt, const char* what) {
  const int rc = sqlite3_step(stmt);
  // Reset before the check, so the statement can be used again after a failure too, and is not
  // still active when COMMIT runs.
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) fail(what);
}

void SqliteStore::writeAt(const Change& change, std::span<const Json* const> before) {
  assert(before.size() == change.sets.size());
  for (std::size_t i = 0; i < change.sets.size(); ++i) {
    const ValueSet& set = change.sets[i];
    Keys keys = change.path;
    keys.insert(keys.end(), set.relative.begin(), set.relative.end());
    const Json* old = before[i];
    // With {"name":"x","score":5} stored, writing score 7 keeps both leaves, so only the score row
    // is rewritten. Writing {"score":7} alone loses the name leaf, so the subtree is deleted and
    // inserted anew.
    const bool clears = !leavesKept(old, set.value.is_null() ? nullptr : &set.value);
    std::optional<Json> was;
    // A copy, because the tree may have changed by the time stage() compares against it.
    if (!clears && old != nullptr) was = *old;
    batchRoots_.push_back({std::move(keys), clears, std::move(was)});
  }
  batchOwners_.insert(batchOwners_.end(), change.owners.begin(), change.owners.end());
}

namespace {

// Owns all its rows, so it can be written on another thread while the tree moves on.
struct SqliteBatch final : Store::StagedBatch {
  LeafRows rows;
  std::vector<OwnerChange> owners;
};

}  // namespace

std::unique_ptr<Store::StagedBatch> SqliteStore::stage(const FindNode& tree) {
  auto batch = std::make_unique<SqliteBatch>();
  batch->rows = leafRowsFor(std::move(batchRoots_), tree);  // begin() starts the next afresh
  batch->owners = std::move(batchOwners_);
  return batch;
}

void SqliteStore::commitStaged(const std::vector<StagedBatch*>& batches) {
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not halfway
  // through the rows. If a later step throws, the transaction stays open until rollback().
  run(begin_, "begin");
  for (const StagedBatch* staged : batches) {
    // The cast relies on every batch coming from this class's stage().
    const auto& batch = static_cast<const SqliteBatch&>(*staged);
    writeRows(batch.rows, batch.owners);
  }
  run(commit_, "commit");
  if (gatheredLogFailed(logName_)) throw StoreError("sqlite: writing the log failed");
}

void SqliteStore::commit(const Json& tree) {
  const auto batch = stage([&tree](const Keys& keys) { return findAt(tree, keys); });
  commitStaged({batch.get()});
}

// Deletes come before inserts, or they would remove the new rows. For a write at a/b/c,
// deleteExact holds "", "a" and "a/b", in case one of them was a scalar until now.
void SqliteStore::writeRows(const LeafRows& rows, const std::vector<OwnerChange>& owners) {
  for (const auto& path : rows.deleteExact) {
    bindText(deleteExact_, 1, path);
    run(deleteExact_, "delete leaf");
  }
  for (const auto& path : rows.deleteSubtree) {
    // The range below would not do for the root: from "/" to "0" misses paths such as "a/b".
    if (path.empty()) {
      exec("DELETE FROM leaves");
      continue;
    }
    // For a/b the range runs from "a/b/" up to "a/b0": it takes in a/b/c but not a/bc. The row a/b
    // itself lies outside it, hence the separate first parameter.
    const std::string from = path + "/", to = path + "0";
    bindText(deleteRange_, 1, path);
    bindText(deleteRange_, 2, from);
    bindText(deleteRange_, 3, to);
    run(deleteRange_, "delete subtree");
  }
  for (const auto& [path, value] : rows.insert) {
    bindText(insertLeaf_, 1, path);
    bindText(insertLeaf_, 2, value);
    run(insertLeaf_, "insert leaf");
  }
  for (const auto& owner : owners) {  // in order: the last change of an entry wins
    if (owner.hash) {
      bindText(bindOwner_, 1, owner.entry);
      bindText(bindOwner_, 2, *owner.hash);
      run(bindOwner_, "bind owner");
    } else {
      bindText(releaseOwner_, 1, owner.entry);
      run(releaseOwner_, "release owner");
    }
  }
}

void SqliteStore::sync() {
  if (gatheredLogFailed(logName_)) throw StoreError("sqlite: writing the log failed");
  // Opened at the first sync and kept. Without O_CREAT a missing log is an error, not a new empty
  // file.
  if (walFd_ < 0) {
    walFd_ = ::open((path_ + "-wal").c_str(), O_RDWR | O_CLOEXEC);
    if (walFd_ < 0) throw StoreError("sqlite: cannot open the log " + path_ + "-wal: " + std::strerror(errno));
    // The log file's name must be durable too.
    const auto slash = path_.rfind('/');
    // "x.db" gives ".", "/x.db" gives "/" and "data/x.db" gives "data".
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path_.substr(0, slash));
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  if (::fdatasync(walFd_) != 0)
    throw StoreError(std::string("sqlite: flushing the log failed: ") + std::strerror(errno));
}

void SqliteStore::rollback() noexcept {
  // Autocommit is on when no transaction is open, for instance after SQLite rolled back by itself
  // on an error; ROLLBACK would then fail.
  if (db_ != nullptr && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace pq::server
