// The interface both database backends implement. Callbacks may run on any
// thread (the remote backend calls them from its worker); the database layer
// above posts them to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/Snapshot.h"

namespace cloud {

struct ValueEvent {
  std::optional<DatabaseError> error;  // set: the load failed; snapshot empty
  DataSnapshot snapshot;
};

using ValueSink = std::function<void(ValueEvent)>;
using WriteDone = std::function<void(std::optional<DatabaseError>)>;
using ReadDone = std::function<void(std::optional<DatabaseError>, Json)>;

class Backend {
 public:
  virtual ~Backend() = default;
  // Starts following `spec`: the sink receives the first snapshot, each later
  // change of it, and errors. Returns an id for unsubscribe.
  virtual std::uint64_t subscribe(const QuerySpec& spec, ValueSink sink) = 0;
  // After it returns, the sink is not called again.
  virtual void unsubscribe(std::uint64_t id) = 0;
  // Replaces the value at `path` whole (null deletes). `text` is the value as
  // the caller wrote it (sent as it stands where the value travels as text).
  virtual void set(const std::vector<std::string>& path, Json value, std::string text, WriteDone done) = 0;
  // Reads the value at `path` once (null when absent).
  virtual void get(const std::vector<std::string>& path, ReadDone done) = 0;
};

}  // namespace cloud
