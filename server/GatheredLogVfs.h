// A SQLite file layer over the system's that gathers a transaction's write-ahead
// log frames in memory and writes them to the log file in one call, instead of
// two system calls per page (a commit of a hundred leaderboard writes was
// spending a fifth of the server's time in those small writes).
//
// The gathered frames are written out when the transaction's commit frame has
// been written, so a failure fails the commit as before. They are also written
// out before any read, size, truncate, sync or close of the log, and at the
// memory barrier SQLite passes while it publishes a commit in the log index
// (between the two copies of the index header), so another connection, the
// checkpointer included, never reads a frame that is not in the file yet.
#pragma once

#include <string>

namespace pq::server {

// The name of the layer for sqlite3_open_v2, registered on first use.
const char* gatheredLogVfs();

// Whether writing out the gathered frames of the open log `logName` (the
// database's path plus "-wal") has failed: nothing committed since is in the
// file, though SQLite may already count it as committed.
bool gatheredLogFailed(const std::string& logName);

}  // namespace pq::server
