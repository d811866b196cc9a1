// The log-gathering file layer (see GatheredLogVfs.h).
#include "server/GatheredLogVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pq::server {
namespace {

sqlite3_vfs* root = nullptr;  // the system's layer, under ours

// Frames gathered beyond this are written out at once (a transaction that
// spills its cache, or a very large batch).
constexpr std::size_t kMaxGathered = 4u << 20;

// Our file object. The system layer's own file object follows it in the same
// allocation (SQLite allocates szOsFile bytes for each open file).
struct File {
  sqlite3_file base;
  bool log = false;  // a write-ahead log: its writes are gathered
  std::string name;  // the log's name (for a database file: its log's)
  std::mutex mutex;  // the log's writer and another connection's barrier
  std::vector<char> gathered;
  sqlite3_int64 gatheredAt = 0;  // the file offset of gathered[0]
  bool commitFrame = false;      // the last write was a commit frame's header
  // A failed write out at the barrier: every later use of the log fails with
  // it (the commit may already be visible without its frames in the file).
  int failed = SQLITE_OK;

  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + offset()); }
  static constexpr std::size_t offset() { return (sizeof(File) + 15) & ~std::size_t{15}; }
};

File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

// Open logs by name, so that a database file's barrier finds its log.
std::mutex registryMutex;
std::unordered_multimap<std::string, File*> openLogs;

// The system layer writes at most 128 KiB - 1 bytes in one call.
constexpr std::size_t kMaxWrite = 124u << 10;

// Caller holds file.mutex.
int writeOut(File& file) {
  if (file.failed != SQLITE_OK || file.gathered.empty()) return file.failed;
  sqlite3_file* real = file.real();
  for (std::size_t done = 0; done < file.gathered.size(); done += kMaxWrite) {
    const std::size_t size = std::min(kMaxWrite, file.gathered.size() - done);
    const int rc = real->pMethods->xWrite(real, file.gathered.data() + done, static_cast<int>(size),
                                          file.gatheredAt + static_cast<sqlite3_int64>(done));
    if (rc != SQLITE_OK) {
      file.failed = rc;
      return rc;
    }
  }
  file.gathered.clear();
  return SQLITE_OK;
}

int writeOutLocked(File& file) {
  std::lock_guard lock(file.mutex);
  return writeOut(file);
}

int xClose(sqlite3_file* f) {
  File* file = self(f);
  int rc = SQLITE_OK;
  if (file->log) {
    {
      std::lock_guard lock(registryMutex);
      auto [from, to] = openLogs.equal_range(file->name);
      for (auto it = from; it != to; ++it) {
        if (it->second == file) {
          openLogs.erase(it);
          break;
        }
      }
    }
    rc = writeOutLocked(*file);
  }
  sqlite3_file* real = file->real();
  const int closed = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
  file->~File();
  return rc != SQLITE_OK ? rc : closed;
}

int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  File* file = self(f);
  if (file->log) {
    if (const int rc = writeOutLocked(*file); rc != SQLITE_OK) return rc;
  }
  return file->real()->pMethods->xRead(file->real(), buffer, amount, offset);
}

// A log frame's header: the page number, then for a transaction's last frame
// (its commit) the database size after it, otherwise 0.
constexpr int kFrameHeader = 24;

bool isCommitHeader(const void* data, int amount) {
  if (amount != kFrameHeader) return false;
  const auto* bytes = static_cast<const unsigned char*>(data);
  return (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
}

int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  File* file = self(f);
  if (!file->log) return file->real()->pMethods->xWrite(file->real(), data, amount, offset);
  std::lock_guard lock(file->mutex);
  if (file->failed != SQLITE_OK) return file->failed;
  const bool follows = !file->gathered.empty() &&
                       offset == file->gatheredAt + static_cast<sqlite3_int64>(file->gathered.size());
  if (!follows) {
    if (const int rc = writeOut(*file); rc != SQLITE_OK) return rc;
    file->gatheredAt = offset;
  }
  const auto* bytes = static_cast<const char*>(data);
  file->gathered.insert(file->gathered.end(), bytes, bytes + amount);
  const bool commitPage = std::exchange(file->commitFrame, isCommitHeader(data, amount));
  if (commitPage) {
    // The transaction's frames are all here: write them out now, while a
    // failure still fails the commit (SQLite then rolls it back, and frames
    // past the last commit are never read).
    file->commitFrame = false;
    const int rc = writeOut(*file);
    if (rc != SQLITE_OK) {
      file->failed = SQLITE_OK;
      file->gathered.clear();
    }
    return rc;
  }
  return file->gathered.size() >= kMaxGathered ? writeOut(*file) : SQLITE_OK;
}

int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  File* file = self(f);
  if (file->log) {
    if (const int rc = writeOutLocked(*file); rc != SQLITE_OK) return rc;
  }
  return file->real()->pMethods->xTruncate(file->real(), size);
}

int xSync(sqlite3_file* f, int flags) {
  File* file = self(f);
  if (file->log) {
    if (const int rc = writeOutLocked(*file); rc != SQLITE_OK) return rc;
  }
  return file->real()->pMethods->xSync(file->real(), flags);
}

int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
  File* file = self(f);
  if (file->log) {
    if (const int rc = writeOutLocked(*file); rc != SQLITE_OK) return rc;
  }
  return file->real()->pMethods->xFileSize(file->real(), size);
}

int xLock(sqlite3_file* f, int level) { return self(f)->real()->pMethods->xLock(self(f)->real(), level); }
int xUnlock(sqlite3_file* f, int level) { return self(f)->real()->pMethods->xUnlock(self(f)->real(), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) {
  return self(f)->real()->pMethods->xCheckReservedLock(self(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
  return self(f)->real()->pMethods->xFileControl(self(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f) { return self(f)->real()->pMethods->xSectorSize(self(f)->real()); }
int xDeviceCharacteristics(sqlite3_file* f) {
  return self(f)->real()->pMethods->xDeviceCharacteristics(self(f)->real());
}
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return self(f)->real()->pMethods->xShmMap(self(f)->real(), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return self(f)->real()->pMethods->xShmLock(self(f)->real(), offset, n, flags);
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
  return self(f)->real()->pMethods->xShmUnmap(self(f)->real(), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return self(f)->real()->pMethods->xFetch(self(f)->real(), offset, amount, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return self(f)->real()->pMethods->xUnfetch(self(f)->real(), offset, page);
}

// A commit is about to become visible: every frame must be in the log file
// (normally they are, since the commit frame; this covers frames SQLite
// rewrote after it). The barrier cannot report a failure: a frame that cannot
// be written fails every later use of the log, and gatheredLogFailed() tells
// the store.
void xShmBarrier(sqlite3_file* f) {
  File* file = self(f);
  {
    std::lock_guard lock(registryMutex);
    auto [from, to] = openLogs.equal_range(file->name);
    for (auto it = from; it != to; ++it) {
      File& logFile = *it->second;
      std::lock_guard fileLock(logFile.mutex);
      writeOut(logFile);
    }
  }
  file->real()->pMethods->xShmBarrier(file->real());
}

const sqlite3_io_methods ioMethods = {
    3,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    xShmMap,
    xShmLock,
    xShmBarrier,
    xShmUnmap,
    xFetch,
    xUnfetch,
};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = new (f) File;
  file->base.pMethods = nullptr;
  sqlite3_file* real = file->real();
  std::memset(real, 0, static_cast<std::size_t>(root->szOsFile));
  const int rc = root->xOpen(root, name, real, flags, outFlags);
  if (rc != SQLITE_OK || real->pMethods == nullptr || real->pMethods->iVersion < 3) {
    if (real->pMethods != nullptr) real->pMethods->xClose(real);
    file->~File();
    return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
  }
  file->base.pMethods = &ioMethods;
  if (name != nullptr) {
    file->log = (flags & SQLITE_OPEN_WAL) != 0;
    file->name = file->log ? std::string(name) : std::string(name) + "-wal";
    if (file->log) {
      std::lock_guard lock(registryMutex);
      openLogs.emplace(file->name, file);
    }
  }
  return SQLITE_OK;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) { return root->xDelete(root, name, syncDir); }
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return root->xAccess(root, name, flags, out); }
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return root->xFullPathname(root, name, size, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return root->xDlOpen(root, name); }
void xDlError(sqlite3_vfs*, int size, char* out) { root->xDlError(root, size, out); }
void (*xDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return root->xDlSym(root, handle, symbol); }
void xDlClose(sqlite3_vfs*, void* handle) { root->xDlClose(root, handle); }
int xRandomness(sqlite3_vfs*, int size, char* out) { return root->xRandomness(root, size, out); }
int xSleep(sqlite3_vfs*, int micros) { return root->xSleep(root, micros); }
int xCurrentTime(sqlite3_vfs*, double* out) { return root->xCurrentTime(root, out); }
int xGetLastError(sqlite3_vfs*, int size, char* out) { return root->xGetLastError(root, size, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return root->xCurrentTimeInt64(root, out); }

sqlite3_vfs vfs{};

}  // namespace

bool gatheredLogFailed(const std::string& logName) {
  std::lock_guard lock(registryMutex);
  auto [from, to] = openLogs.equal_range(logName);
  for (auto it = from; it != to; ++it) {
    std::lock_guard fileLock(it->second->mutex);
    if (it->second->failed != SQLITE_OK) return true;
  }
  return false;
}

const char* gatheredLogVfs() {
  static std::once_flag once;
  std::call_once(once, [] {
    root = sqlite3_vfs_find(nullptr);
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(File::offset()) + root->szOsFile;
    vfs.mxPathname = root->mxPathname;
    vfs.zName = "pq-gathered-log";
    vfs.xOpen = xOpen;
    vfs.xDelete = xDelete;
    vfs.xAccess = xAccess;
    vfs.xFullPathname = xFullPathname;
    vfs.xDlOpen = xDlOpen;
    vfs.xDlError = xDlError;
    vfs.xDlSym = xDlSym;
    vfs.xDlClose = xDlClose;
    vfs.xRandomness = xRandomness;
    vfs.xSleep = xSleep;
    vfs.xCurrentTime = xCurrentTime;
    vfs.xGetLastError = xGetLastError;
    vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    sqlite3_vfs_register(&vfs, 0);
  });
  return vfs.zName;
}

}  // namespace pq::server
