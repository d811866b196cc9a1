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
  // Starts following `querySpec`: the sink receives the first snapshot, each later
  // change of it, and errors. Returns an id for unsubscribe.
  virtual std::uint64_t subscribe(const QuerySpec& querySpec, ValueSink sink) = 0;
  // After it returns, the sink is not called again.
  virtual void unsubscribe(std::uint64_t id) = 0;
  // Replaces the value at `path` whole (null deletes).
  virtual void set(const std::vector<std::string>& path, Json value, WriteDone done) = 0;
  // The same, with the value's text as the caller wrote it, for a backend
  // that sends values as text (the member order stays the caller's).
  virtual void setText(const std::vector<std::string>& path, Json value, std::string /*text*/, WriteDone done) {
    set(path, std::move(value), std::move(done));
  }
  // Reads the value at `path` once (null when absent).
  virtual void get(const std::vector<std::string>& path, ReadDone done) = 0;
  // Whether the data is reachable now: a backend on this machine always is; a
  // remote one while one of its streams is connected and has heard the server.
  virtual bool connected() const { return true; }
};

}  // namespace cloud
