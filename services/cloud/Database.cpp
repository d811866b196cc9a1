// References, queries and the default instance.
#include "services/cloud/Database.h"

#include <mutex>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "services/cloud/App.h"
#include "services/cloud/AuthSecret.h"
#include "services/cloud/EmbeddedBackend.h"
#include "services/cloud/RemoteBackend.h"
#include "services/dbpath/DbPath.h"

namespace cloud {

namespace {

// Turns paths and queries into backend calls and brings the answers back to the component that
// asked. References and queries are values that share a backend and carry a path, an order, limits
// and the reason a bad path is unusable, which is acted on only when a read, write or subscription
// starts. An answer with an owner goes through a Mailbox made for that call; backend callbacks
// hold it weakly, so an answer that comes after the mailbox is gone is dropped. defaultMutex
// guards defaultDatabase.
std::mutex defaultMutex;
std::shared_ptr<Database> defaultDatabase;

// The embedded backend calls the sink from inside subscribe(), with its lock held, so the sink
// only posts the event and leaves the listener to the mailbox. The error pointer refers to the
// posted event: a listener that needs the error later must copy it.
ValueSink sinkFor(const std::shared_ptr<Mailbox>& mailbox, ValueListener listener) {
  return [weak = std::weak_ptr<Mailbox>(mailbox), listener = std::move(listener)](ValueEvent event) {
    if (auto box = weak.lock()) {
      box->post([listener, event = std::move(event)] {
        listener(event.error ? &*event.error : nullptr, event.snapshot);
      });
    }
  };
}

}  // namespace

// Each builder method changes a copy, so one base query can serve several others. A new ordering
// replaces the one before it, while limits and a path error carry over.
Query Query::orderByChild(std::string child) const {
  Query q = *this;
  q.spec_.order = QuerySpec::Order::Child;
  q.spec_.orderChild = std::move(child);
  return q;
}

Query Query::orderByKey() const {
  Query q = *this;
  q.spec_.order = QuerySpec::Order::Key;
  return q;
}

Query Query::orderByValue() const {
  Query q = *this;
  q.spec_.order = QuerySpec::Order::Value;
  return q;
}

Query Query::limitToLast(std::size_t count) const {
  Query q = *this;
  q.spec_.limitToLast = count;
  return q;
}

Query Query::limitToFirst(std::size_t count) const {
  Query q = *this;
  q.spec_.limitToFirst = count;
  return q;
}

Subscription Query::onValueChanged(engine::Component& owner, ValueListener listener) const {
  auto mailbox = std::make_shared<Mailbox>(owner);
  if (!pathError_.empty()) {
    // A bad path never reaches the backend. The listener still hears of it through the mailbox,
    // like any other answer, with 400, the code the embedded backend gives for an invalid entry.
    mailbox->post([listener = std::move(listener), error = DatabaseError{400, pathError_}] {
      listener(&error, DataSnapshot());
    });
    return Subscription(mailbox, nullptr, 0);
  }
  const std::uint64_t id = backend_->subscribe(spec_, sinkFor(mailbox, std::move(listener)));
  return Subscription(mailbox, backend_, id);
}

// Starts from a fresh spec that takes over the path alone. Below "zan21", child("a/b") finds the
// slash at 1 and adds "a", then finds no other and adds the rest, "b"; child("") adds one empty
// key.
DatabaseReference DatabaseReference::child(std::string_view path) const {
  QuerySpec querySpec;
  querySpec.path = spec_.path;
  std::string error = pathError_;
  // Split by hand: an empty or bad key is kept and refused, never dropped.
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = path.find('/', begin);
    const std::string key(
        path.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    // The first problem is the one kept, an inherited one before any found here. Later keys are
    // still added, so a logged refusal shows the whole path.
    if (error.empty()) error = pq::dbpath::keyProblem(key);
    querySpec.path.push_back(key);
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  if (error.empty() && querySpec.path.size() > pq::dbpath::kMaxDepth) error = "path too deep";
  return DatabaseReference(backend_, std::move(querySpec), std::move(error));
}

void DatabaseReference::setRawJsonValueAsync(std::string_view json) const {
  const std::string where = pq::dbpath::joinPath(spec_.path);
  if (!pathError_.empty()) {
    engine::log::warning("leaderboard: write to " + where + " refused: " + pathError_);
    return;
  }
  // With exceptions off, malformed text gives a discarded value instead of throwing. The text
  // "null" is valid and parses to the null that deletes.
  Json value = Json::parse(json, nullptr, false);
  if (value.is_discarded()) {
    engine::log::warning("leaderboard: write to " + where + " refused: not valid JSON");
    return;
  }
  // The callback captures only the path's text, so it may run after this reference is gone.
  backend_->setText(spec_.path, std::move(value), std::string(json), [where](std::optional<DatabaseError> error) {
    if (error) engine::log::warning("leaderboard: write to " + where + " failed: " + error->message);
  });
}

Subscription DatabaseReference::setRawJsonValueAsync(std::string_view json, engine::Component& owner,
                                                     std::function<void(const DatabaseError*)> done) const {
  auto mailbox = std::make_shared<Mailbox>(owner);
  const std::string where = pq::dbpath::joinPath(spec_.path);
  // Capturing by reference works because `refuse` is called only before this method returns; the
  // task it posts takes its own copies.
  auto refuse = [&](const std::string& why) {
    engine::log::warning("leaderboard: write to " + where + " refused: " + why);
    mailbox->post([done, error = DatabaseError{400, why}] { done(&error); });
    return Subscription(mailbox, nullptr, 0);
  };
  if (!pathError_.empty()) return refuse(pathError_);
  Json value = Json::parse(json, nullptr, false);
  if (value.is_discarded()) return refuse("not valid JSON");
  backend_->setText(spec_.path, std::move(value), std::string(json),
                    [where, weak = std::weak_ptr<Mailbox>(mailbox), done](std::optional<DatabaseError> error) {
                      // Logged before the mailbox is looked up, so a failure is recorded even when
                      // nobody waits for it. Dropping the Subscription silences `done` but does
                      // not take the write back.
                      if (error)
                        engine::log::warning("leaderboard: write to " + where + " failed: " + error->message);
                      if (auto box = weak.lock()) {
                        box->post([done, error = std::move(error)] { done(error ? &*error : nullptr); });
                      }
                    });
  return Subscription(mailbox, nullptr, 0);
}

Subscription DatabaseReference::getValueAsync(engine::Component& owner, ValueListener listener) const {
  auto mailbox = std::make_shared<Mailbox>(owner);
  if (!pathError_.empty()) {
    mailbox->post([listener = std::move(listener), error = DatabaseError{400, pathError_}] {
      listener(&error, DataSnapshot());
    });
    return Subscription(mailbox, nullptr, 0);
  }
  QuerySpec querySpec = spec_;
  // get() takes only a path and hands back plain JSON, so the snapshot is built here from a copy
  // of the spec, and only when there is no error.
  backend_->get(spec_.path, [weak = std::weak_ptr<Mailbox>(mailbox), listener = std::move(listener),
                             querySpec](std::optional<DatabaseError> error, Json value) {
    if (auto box = weak.lock()) {
      box->post([listener, querySpec, error = std::move(error), value = std::move(value)] {
        listener(error ? &*error : nullptr, error ? DataSnapshot() : makeSnapshot(querySpec, value));
      });
    }
  });
  return Subscription(mailbox, nullptr, 0);
}

std::shared_ptr<Database> Database::defaultInstance() {
  // Held through the whole build, so two first callers cannot each open a backend on the same
  // file. The URL is read only during a build.
  std::lock_guard lock(defaultMutex);
  if (defaultDatabase) return defaultDatabase;
  const std::string url = App::create()->options().databaseUrl;
  if (url.empty()) {
    defaultDatabase = embedded(engine::paths::persistentDataDir() / "leaderboard.json", packagedSeed());
  } else {
    RemoteOptions options;
    options.url = url;
    options.secret = loadOrCreateSecret(engine::paths::persistentDataDir() / "leaderboard-secret").value_or("");
    defaultDatabase = remote(std::move(options));
  }
  return defaultDatabase;
}

// References and queries made earlier hold their own pointer to the old backend and go on using
// it; only later defaultInstance() calls see the change.
void Database::setDefaultInstance(std::shared_ptr<Database> database) {
  std::lock_guard lock(defaultMutex);
  defaultDatabase = std::move(database);
}

std::shared_ptr<Database> Database::embedded(const std::filesystem::path& file, Json seed) {
  return std::make_shared<Database>(std::make_shared<EmbeddedBackend>(file, std::move(seed)));
}

std::shared_ptr<Database> Database::remote(RemoteOptions options) {
  return std::make_shared<Database>(std::make_shared<RemoteBackend>(std::move(options)));
}

Json Database::packagedSeed() {
  const auto text = engine::paths::readPackagedFile("leaderboard/house.json");
  // A null seed is harmless to the embedded backend, which seeds only from an object.
  if (!text) return Json();
  Json house = Json::parse(*text, nullptr, false);
  if (house.is_discarded()) {
    engine::log::warning("leaderboard: leaderboard/house.json is not valid JSON; the board starts empty");
    return Json();
  }
  // Either the node's object itself or a list of entries keyed by their names.
  Json node = Json::object();
  if (house.is_object() && house.contains("zan21")) house = house["zan21"];
  if (house.is_array()) {
    for (const Json& entry : house) {
      if (entry.is_object() && entry.contains("username") && entry["username"].is_string()) {
        // A list such as [{"username": "Ann", "score": 5}] becomes {"Ann": {...}}. Entries without
        // a text username are skipped, and of two with the same name the later one stays.
        node[entry["username"].get<std::string>()] = entry;
      }
    }
  } else if (house.is_object()) {
    node = house;
  }
  // The inner pair begins with a string, so the JSON library builds an object with one member
  // here, not an array.
  return Json{{"zan21", node}};
}

// The empty path names the whole tree. It is a starting point for child(); the embedded backend
// refuses a write to the root itself with code 401.
DatabaseReference Database::rootReference() const { return DatabaseReference(backend_, QuerySpec{}, ""); }

// A parse error is not thrown but stored in the reference, and so reported by the first operation
// on it.
DatabaseReference Database::getReference(std::string_view path) const {
  const auto parsed = pq::dbpath::parsePath(path);
  QuerySpec querySpec;
  querySpec.path = parsed.keys;
  return DatabaseReference(backend_, std::move(querySpec), parsed.error);
}

}  // namespace cloud
