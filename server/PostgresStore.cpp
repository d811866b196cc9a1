// PostgreSQL store with a change log and LISTEN/NOTIFY (see PostgresStore.h).
#include "server/PostgresStore.h"

#include "server/Log.h"
#include "services/dbpath/DbPath.h"

#include <libpq-fe.h>
#include <openssl/rand.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace pq::server {
namespace {

// Keeps the JSON tree in PostgreSQL as one row per leaf and lets several processes write to it in
// turn. A batch runs begin, writeAt for each change, then commit or rollback; begin takes the
// writers' lock and returns what other processes logged since lastSeq_. commit rewrites the
// touched subtrees from the final tree, logs the changes and notifies. A listener thread on its
// own connection only calls the wake callback; the changes themselves are fetched by poll or begin
// on conn_.
constexpr const char* kLockKey = "7210421";  // advisory lock serializing writers

// Owns one PGresult and clears it on every path, including a throw. A moved-from Result holds
// null, which PQclear accepts.
struct Result {
  PGresult* r;
  explicit Result(PGresult* res) : r(res) {}
  ~Result() { PQclear(r); }
  Result(Result&& other) noexcept : r(std::exchange(other.r, nullptr)) {}
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
};

// Builds a text[] literal so one parameter can carry any number of rows. Every item is quoted,
// which keeps commas, braces, empty strings and the word NULL literal: a and b"c become
// {"a","b\"c"}.
std::string pgArray(const std::vector<std::string>& items) {
  std::string out = "{";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    out += '"';
    for (const char c : items[i]) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    out += '"';
  }
  out += '}';
  return out;
}

Result run(pg_conn* conn, const char* sql, const std::vector<std::string>& params, ExecStatusType want) {
  std::vector<const char*> values;
  for (const auto& p : params) values.push_back(p.c_str());
  Result result(
      PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
  if (PQresultStatus(result.r) != want) {
    throw StoreError(std::string("postgres: ") + PQerrorMessage(conn));
  }
  return result;
}

// Flattens a subtree into parallel lists of paths and JSON texts: {"a":{"b":1}} under path "x"
// gives "x/a/b" and "1". Nulls and empty objects produce no row, and an array is stored whole as
// one leaf. path is a shared buffer, cut back to its old length after each child.
void collect(const Json& value, std::string& path, std::vector<std::string>& paths,
             std::vector<std::string>& values) {
  if (value.is_null()) return;
  if (!value.is_object()) {
    paths.push_back(path);
    values.push_back(value.dump());
    return;
  }
  const std::size_t base = path.size();
  for (const auto& [key, child] : value.items()) {
    if (base > 0) path += '/';
    path += key;
    collect(child, path, paths, values);
    path.resize(base);
  }
}

}  // namespace

PostgresStore::PostgresStore(const std::string& conninfo) : conninfo_(conninfo) {
  unsigned char random[8];
  if (RAND_bytes(random, sizeof random) != 1) throw StoreError("postgres: no random bytes");
  static constexpr char kHex[] = "0123456789abcdef";
  // Eight random bytes become 16 hex digits that mark this instance's log rows, so fetchSince can
  // skip them.
  for (const unsigned char b : random) {
    origin_ += kHex[b >> 4];
    origin_ += kHex[b & 15];
  }
  connect();
  // A session lock with a different key from kLockKey. It makes processes that start together
  // create the tables one after another, as concurrent CREATE TABLE IF NOT EXISTS can still
  // collide.
  exec("SELECT pg_advisory_lock(7210420)");
  try {
    exec("CREATE TABLE IF NOT EXISTS pq_leaves (path text COLLATE \"C\" PRIMARY KEY, value text NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS pq_owners (entry text COLLATE \"C\" PRIMARY KEY, hash text NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS pq_changes (seq bigserial PRIMARY KEY, origin text NOT NULL, "
         "body text NOT NULL, at timestamptz NOT NULL DEFAULT now())");
  } catch (...) {
    PQclear(PQexec(conn_, "SELECT pg_advisory_unlock(7210420)"));
    throw;
  }
  exec("SELECT pg_advisory_unlock(7210420)");
  if (pipe(stopPipe_) != 0) throw StoreError("postgres: cannot create a pipe");
}

PostgresStore::~PostgresStore() { close(); }

void PostgresStore::connect() {
  if (conn_ != nullptr) PQfinish(conn_);
  conn_ = PQconnectdb(conninfo_.c_str());
  if (PQstatus(conn_) != CONNECTION_OK) {
    // The message may echo the conninfo's host and user, never its password.
    const std::string message = PQerrorMessage(conn_);
    PQfinish(conn_);
    conn_ = nullptr;
    throw StoreError("postgres: cannot connect: " + message);
  }
}

void PostgresStore::exec(const char* sql) {
  Result result(PQexec(conn_, sql));
  const auto status = PQresultStatus(result.r);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw StoreError(std::string("postgres: ") + PQerrorMessage(conn_));
  }
}

// The flag is set before the byte is written, so a listener woken from its poll sees it and
// leaves. The pipe is closed only after the join, since the thread polls its read end. Descriptors
// become -1 and conn_ null, so the destructor may run this again after an explicit close.
void PostgresStore::close() noexcept {
  stopListening_ = true;
  if (stopPipe_[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] auto n = ::write(stopPipe_[1], &byte, 1);
  }
  if (listener_.joinable()) listener_.join();
  for (int& fd : stopPipe_) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  if (conn_ != nullptr) {
    PQfinish(conn_);
    conn_ = nullptr;
  }
}

Store::Snapshot PostgresStore::load() {
  Snapshot snapshot;
  // One snapshot for all three queries, so lastSeq_ matches the leaves and owners read. Otherwise
  // a batch committed in between could be in the tree and be replayed as well.
  exec("BEGIN ISOLATION LEVEL REPEATABLE READ");
  try {
    {
      Result seq = run(conn_, "SELECT coalesce(max(seq), 0) FROM pq_changes", {}, PGRES_TUPLES_OK);
      lastSeq_ = std::stoll(PQgetvalue(seq.r, 0, 0));
    }
    {
      Result leaves = run(conn_, "SELECT path, value FROM pq_leaves", {}, PGRES_TUPLES_OK);
      for (int i = 0; i < PQntuples(leaves.r); ++i) {
        addLeaf(snapshot.tree, PQgetvalue(leaves.r, i, 0), PQgetvalue(leaves.r, i, 1));
      }
    }
    {
      Result owners = run(conn_, "SELECT entry, hash FROM pq_owners", {}, PGRES_TUPLES_OK);
      for (int i = 0; i < PQntuples(owners.r); ++i) {
        snapshot.owners.emplace(PQgetvalue(owners.r, i, 0), PQgetvalue(owners.r, i, 1));
      }
    }
    exec("COMMIT");
  } catch (...) {
    PQclear(PQexec(conn_, "ROLLBACK"));
    throw;
  }
  return snapshot;
}

// Moves seq past every row read, this instance's own included, but returns only the others'
// changes. From 7, with row 8 its own and row 9 foreign, seq ends at 9 and only row 9's changes
// come back.
std::vector<Change> PostgresStore::fetchSince(std::int64_t& seq) {
  Result rows = run(conn_, "SELECT seq, origin, body FROM pq_changes WHERE seq > $1 ORDER BY seq",
                    {std::to_string(seq)}, PGRES_TUPLES_OK);
  std::vector<Change> changes;
  for (int i = 0; i < PQntuples(rows.r); ++i) {
    seq = std::max<std::int64_t>(seq, std::stoll(PQgetvalue(rows.r, i, 0)));
    if (origin_ == PQgetvalue(rows.r, i, 1)) continue;
    const Json body = Json::parse(PQgetvalue(rows.r, i, 2), nullptr, false);
    if (body.is_discarded() || !body.is_array()) throw StoreError("postgres: corrupt change log entry");
    for (const auto& change : body) changes.push_back(Change::fromJson(change));
  }
  return changes;
}

std::vector<Change> PostgresStore::begin() {
  if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) connect();
  batchChanges_ = Json::array();
  batchRoots_.clear();
  batchOwners_.clear();
  exec("BEGIN");
  // Taken before reading the log and held until the transaction ends, so no other writer can log a
  // batch between that read and this commit. It also makes sequence numbers become visible in
  // order, so a reader that has moved past one cannot miss a lower one committed later.
  run(conn_, "SELECT pg_advisory_xact_lock($1)", {kLockKey}, PGRES_TUPLES_OK);
  batchSeq_ = lastSeq_;
  return fetchSince(batchSeq_);
}

void PostgresStore::writeAt(const Change& change, std::span<const Json* const> before) {
  (void)before;  // the batch is rewritten whole at commit
  batchChanges_.push_back(change.toJson());
  for (const auto& set : change.sets) {
    Keys keys = change.path;
    keys.insert(keys.end(), set.relative.begin(), set.relative.end());
    batchRoots_.push_back(std::move(keys));
  }
  // A later change to the same entry replaces the earlier one; an empty hash means the entry ends
  // up with no owner.
  for (const auto& owner : change.owners) batchOwners_[owner.entry] = owner.hash;
}

void PostgresStore::commit(const Json& tree) {
  // The batch's net effect: every touched subtree is rewritten from the final tree.
  std::sort(batchRoots_.begin(), batchRoots_.end());
  std::vector<Keys> roots;
  for (auto& keys : batchRoots_) {
    if (!roots.empty() && isPrefix(roots.back(), keys)) continue;
    roots.push_back(std::move(keys));
  }
  std::vector<std::string> exact, ranges, paths, values;
  bool wholeTree = false;
  for (const auto& keys : roots) {
    if (keys.empty()) {
      wholeTree = true;
    } else {
      exact.emplace_back("");
    }
    std::string path;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (i) path += '/';
      path += keys[i];
      // Ancestors are listed too, because a leaf stored at "a" must go once "a/b" exists. For a/b
      // the list is "", "a" and "a/b".
      exact.push_back(path);
    }
    if (!keys.empty()) ranges.push_back(path);
    if (const Json* node = findAt(tree, keys)) collect(*node, path, paths, values);
  }
  if (wholeTree) {
    exec("DELETE FROM pq_leaves");
  } else if (!roots.empty()) {
    run(conn_, "DELETE FROM pq_leaves WHERE path = ANY($1::text[])", {pgArray(exact)}, PGRES_COMMAND_OK);
    // Deletes everything below each root with a range on the path. '0' directly follows '/' in
    // byte order, so for "a/b" the range holds "a/b/c" but not "a/bc". This depends on the
    // column's "C" collation.
    run(conn_,
        "DELETE FROM pq_leaves l USING unnest($1::text[]) AS r(p) "
        "WHERE l.path >= r.p || '/' AND l.path < r.p || '0'",
        {pgArray(ranges)}, PGRES_COMMAND_OK);
  }
  if (!paths.empty()) {
    run(conn_,
        "INSERT INTO pq_leaves (path, value) SELECT * FROM unnest($1::text[], $2::text[]) "
        "ON CONFLICT (path) DO UPDATE SET value = EXCLUDED.value",
        {pgArray(paths), pgArray(values)}, PGRES_COMMAND_OK);
  }
  if (!batchOwners_.empty()) {
    std::vector<std::string> touched, bound, hashes;
    for (const auto& [entry, hash] : batchOwners_) {
      touched.push_back(entry);
      if (hash) {
        bound.push_back(entry);
        hashes.push_back(*hash);
      }
    }
    // Entries are deleted first and only those with a hash inserted again, so released entries
    // simply stay deleted.
    run(conn_, "DELETE FROM pq_owners WHERE entry = ANY($1::text[])", {pgArray(touched)}, PGRES_COMMAND_OK);
    if (!bound.empty()) {
      run(conn_, "INSERT INTO pq_owners (entry, hash) SELECT * FROM unnest($1::text[], $2::text[])",
          {pgArray(bound), pgArray(hashes)}, PGRES_COMMAND_OK);
    }
  }
  if (!batchChanges_.empty()) {
    // Logged in the same transaction as the leaves, so other processes see both or neither. The
    // NOTIFY is likewise delivered only if the commit succeeds.
    Result seq = run(conn_, "INSERT INTO pq_changes (origin, body) VALUES ($1, $2) RETURNING seq",
                     {origin_, batchChanges_.dump()}, PGRES_TUPLES_OK);
    batchSeq_ = std::max<std::int64_t>(batchSeq_, std::stoll(PQgetvalue(seq.r, 0, 0)));
    exec("NOTIFY pq_changes");
    if (++commits_ % 256 == 0) {
      exec("DELETE FROM pq_changes WHERE at < now() - interval '10 minutes'");
    }
  }
  exec("COMMIT");
  // Advanced only after COMMIT succeeded; a throw before this leaves lastSeq_ at the last position
  // known to be applied.
  lastSeq_ = batchSeq_;
}

// Calls PQexec directly because exec throws. Resetting batchSeq_ means the foreign changes begin
// returned are fetched again next time.
void PostgresStore::rollback() noexcept {
  if (conn_ != nullptr) PQclear(PQexec(conn_, "ROLLBACK"));
  batchSeq_ = lastSeq_;
}

std::vector<Change> PostgresStore::poll() {
  if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) connect();
  // Works on a copy, so a failed fetch leaves lastSeq_ alone and the same rows are read again.
  std::int64_t seq = lastSeq_;
  auto changes = fetchSince(seq);
  lastSeq_ = seq;
  return changes;
}

void PostgresStore::setWakeup(std::function<void()> wake) {
  {
    std::lock_guard lock(wakeMutex_);
    wake_ = std::move(wake);
  }
  if (wake_ && !listener_.joinable()) listener_ = std::thread([this] { listen(); });
}

void PostgresStore::listen() {
  // The callback runs with wakeMutex_ held, so it must not call setWakeup, which would lock the
  // same mutex.
  const auto wake = [this] {
    std::lock_guard lock(wakeMutex_);
    if (wake_) wake_();
  };
  while (!stopListening_) {
    pg_conn* conn = PQconnectdb(conninfo_.c_str());
    // LISTEN takes effect before the wake below, so a batch committed around this moment is either
    // found by that catch-up or announced. If the connection failed, this yields an error status
    // and the check below handles both.
    Result listening(PQexec(conn, "LISTEN pq_changes"));
    if (PQstatus(conn) != CONNECTION_OK || PQresultStatus(listening.r) != PGRES_COMMAND_OK) {
      logLine(std::string("postgres: listener cannot connect: ") + PQerrorMessage(conn));
      PQfinish(conn);
      // A one-second pause before reconnecting that the stop byte can cut short.
      pollfd stop{stopPipe_[0], POLLIN, 0};
      ::poll(&stop, 1, 1000);
      continue;
    }
    wake();  // catch up on whatever was committed while not listening
    while (!stopListening_) {
      pollfd fds[2] = {{PQsocket(conn), POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
      if (::poll(fds, 2, 5000) < 0) continue;
      if (fds[1].revents) break;
      if (PQconsumeInput(conn) == 0) {
        logLine(std::string("postgres: listener lost its connection: ") + PQerrorMessage(conn));
        break;
      }
      // Pending notifications are drained and merged into one wake, since one fetch reads all new
      // rows.
      bool notified = false;
      while (PGnotify* note = PQnotifies(conn)) {
        notified = true;
        PQfreemem(note);
      }
      if (notified) wake();
    }
    PQfinish(conn);
  }
}

}  // namespace pq::server
