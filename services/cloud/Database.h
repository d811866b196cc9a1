// The realtime JSON database as the game sees it: a default instance, the
// root reference, references by path and child, queries ordered by a child and
// limited to the last N, value-change subscriptions and raw JSON writes.
//
//   auto query = Database::defaultInstance()->getReference("zan21")
//                    .orderByChild("score").limitToLast(25);
//   subscription_ = query.onValueChanged(*this, [this](const DatabaseError* e, const DataSnapshot& s) {...});
//   Database::defaultInstance()->rootReference().child("zan21").child(name).setRawJsonValueAsync(json);
//
// Notifications run on the main thread, in the frame's first step, and only
// while the subscribing component lives and holds the Subscription.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/cloud/Backend.h"
#include "services/cloud/Snapshot.h"
#include "services/cloud/StreamLimits.h"
#include "services/cloud/Subscription.h"

namespace engine {
class Component;
}

namespace cloud {

using ValueListener = std::function<void(const DatabaseError* error, const DataSnapshot& snapshot)>;

class Query {
 public:
  Query orderByChild(std::string child) const;
  Query orderByKey() const;
  Query orderByValue() const;
  Query limitToLast(std::size_t count) const;
  Query limitToFirst(std::size_t count) const;

  // Delivers the current value, then every change of it, and errors (a load
  // that fails or does not answer in time). Ends when the Subscription is
  // dropped or the owner destroyed.
  [[nodiscard]] Subscription onValueChanged(engine::Component& owner, ValueListener listener) const;

  const QuerySpec& querySpec() const { return spec_; }
  // Why this location is unusable (a bad key in its path); empty when usable.
  const std::string& pathError() const { return pathError_; }

 protected:
  Query(std::shared_ptr<Backend> backend, QuerySpec querySpec, std::string pathError)
      : backend_(std::move(backend)), spec_(std::move(querySpec)), pathError_(std::move(pathError)) {}
  std::shared_ptr<Backend> backend_;
  QuerySpec spec_;
  std::string pathError_;
};

class DatabaseReference : public Query {
 public:
  // The key of this location ("" for the root).
  std::string key() const { return spec_.path.empty() ? std::string() : spec_.path.back(); }
  // A location below this one; `path` may hold several keys joined by "/".
  DatabaseReference child(std::string_view path) const;

  // Replaces the value here whole with `json` (null deletes). Not awaited: a
  // refused or failed write is logged and changes nothing.
  void setRawJsonValueAsync(std::string_view json) const;
  // The same, and `done` hears on the owner's main thread whether the database
  // took it (null) or why not (code 0: not reached; else refused). Nothing is
  // heard once the returned Subscription is dropped.
  [[nodiscard]] Subscription setRawJsonValueAsync(std::string_view json, engine::Component& owner,
                                                  std::function<void(const DatabaseError*)> done) const;
  // Reads the value here once.
  [[nodiscard]] Subscription getValueAsync(engine::Component& owner, ValueListener listener) const;

 private:
  friend class Database;
  using Query::Query;
};

struct RemoteOptions {
  std::string url;                               // the server's base URL ("http://127.0.0.1:8080")
  std::string secret;                            // the auth token of writes
  std::chrono::milliseconds loadTimeout{10000};  // no first answer within this: a load error
  std::chrono::milliseconds minBackoff{500};     // first wait before reconnecting a stream
  std::chrono::milliseconds maxBackoff{30000};
  std::chrono::milliseconds requestTimeout{15000};  // whole reads and writes
  StreamLimits limits;                              // what a server may send
  // Closing waits this long for the network thread, then leaves it behind
  // (a stuck name lookup must not hold the game's exit).
  std::chrono::milliseconds closeWait{200};
};

class Database {
 public:
  explicit Database(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  // The process's database, made on first use from the default application
  // object's URL: the server there, or the embedded database in the data
  // directory ("leaderboard.json", seeded with the packaged house entries).
  static std::shared_ptr<Database> defaultInstance();
  // Replaces the default instance (tests, or a URL changed at run time); null
  // makes the next defaultInstance() build one again.
  static void setDefaultInstance(std::shared_ptr<Database> database);

  // An embedded database kept in `file`; `seed` is written into every empty
  // node it names at the top level (see EmbeddedBackend).
  static std::shared_ptr<Database> embedded(const std::filesystem::path& file, Json seed = Json());
  static std::shared_ptr<Database> remote(RemoteOptions options);

  // The seed of a new board: "zan21" with the packaged house entries
  // ("leaderboard/house.json"); null when that file is missing or malformed.
  static Json packagedSeed();

  DatabaseReference rootReference() const;
  DatabaseReference getReference(std::string_view path) const;

  const std::shared_ptr<Backend>& backend() const { return backend_; }
  // Whether the data is reachable now (see Backend::connected).
  bool connected() const { return backend_->connected(); }

 private:
  std::shared_ptr<Backend> backend_;
};

}  // namespace cloud
