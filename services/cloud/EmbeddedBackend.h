// The database kept in process, for play without a server: one JSON tree held
// in memory and written whole to a file in the data directory after every
// change (atomic replace), read back at the next start. Writes follow the
// server's key rules and its entry shape, below "zan21" and on the daily boards
// ("daily/DATE/GAME", any real date); a refused
// write changes nothing. Subscribers hear of a change only when their snapshot
// changed. Everything runs on the calling thread.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "services/cloud/Backend.h"

namespace cloud {

class EmbeddedBackend : public Backend {
 public:
  // Loads `file` (a missing file is an empty tree; one that cannot be read, is
  // larger than the whole-file bound or is not a JSON object is set aside under
  // a stamped name, engine/platform/StoredFiles.h, and the tree starts empty; a
  // board holding entries that a write would refuse is set aside too and goes
  // on with its valid entries). Each top-level member of
  // `seed` (an object) is written to its node when that node is empty.
  EmbeddedBackend(std::filesystem::path file, Json seed);

  std::uint64_t subscribe(const QuerySpec& querySpec, ValueSink sink) override;
  void unsubscribe(std::uint64_t id) override;
  void set(const std::vector<std::string>& path, Json value, WriteDone done) override;
  void get(const std::vector<std::string>& path, ReadDone done) override;

  // Why a write of `value` at `path` is refused; empty when it is accepted.
  static std::string writeProblem(const std::vector<std::string>& path, const Json& value);

 private:
  struct Listener {
    QuerySpec querySpec;
    ValueSink sink;
    DataSnapshot last;
  };
  const Json& valueAt(const std::vector<std::string>& path) const;
  void apply(const std::vector<std::string>& path, Json value);
  void save();
  void keepValidEntries();

  std::filesystem::path file_;
  Json tree_ = Json::object();
  std::map<std::uint64_t, Listener> listeners_;
  std::uint64_t nextId_ = 1;
  std::recursive_mutex mutex_;
};

}  // namespace cloud
