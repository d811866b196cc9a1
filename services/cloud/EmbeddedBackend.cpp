// The in-process database and its file.
#include "services/cloud/EmbeddedBackend.h"

#include "engine/platform/StoredFiles.h"
#include "services/dbpath/DbPath.h"

namespace cloud {

namespace fs = std::filesystem;

namespace {

const Json kNull;
constexpr std::string_view kWhat = "the local leaderboard";
constexpr const char* kBoard = "zan21";

// Nulls are not stored and empty objects do not exist, as on the server.
void prune(Json& value) {
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end();) {
    prune(*it);
    if (it->is_null() || (it->is_object() && it->empty())) {
      it = value.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(fs::path file, Json seed) : file_(std::move(file)) {
  if (auto text = engine::stored::read(kWhat, file_)) {
    Json loaded = Json::parse(*text, nullptr, false);
    if (!loaded.is_discarded() && loaded.is_object()) {
      tree_ = std::move(loaded);
      prune(tree_);
      keepValidEntries();
    } else {
      engine::stored::setAside(kWhat, file_, "not a JSON object");
    }
  }
  bool seeded = false;
  if (seed.is_object()) {
    for (auto& [key, value] : seed.items()) {
      if (tree_.contains(key) || !pq::dbpath::isValidKey(key)) continue;
      Json node = value;
      prune(node);
      if (node.is_null() || (node.is_object() && node.empty())) continue;
      tree_[key] = std::move(node);
      seeded = true;
    }
  }
  if (seeded) save();
}

std::string EmbeddedBackend::writeProblem(const std::vector<std::string>& path, const Json& value) {
  if (path.size() > pq::dbpath::kMaxDepth) return "path too deep";
  for (const auto& key : path) {
    if (auto problem = pq::dbpath::keyProblem(key); !problem.empty()) return problem;
  }
  if (path.empty() || path[0] != "zan21") return "Permission denied";
  if (path.size() == 1) return "Permission denied";  // never the whole board at once
  if (value.is_null()) return path.size() == 2 ? "" : "Permission denied";
  if (path.size() != 2) return "Permission denied";
  // The leaderboard entry: exactly id, username (its own key) and score.
  if (!value.is_object() || value.size() != 3) return "an entry is an object of id, username and score";
  const auto id = value.find("id");
  if (id == value.end() || !id->is_string() || id->get_ref<const std::string&>().empty() ||
      id->get_ref<const std::string&>().size() > 128) {
    return "id must be a text of 1 to 128 characters";
  }
  const auto username = value.find("username");
  if (username == value.end() || !username->is_string() || username->get_ref<const std::string&>() != path[1]) {
    return "username must equal the entry's key";
  }
  const auto score = value.find("score");
  if (score == value.end() || !score->is_number_integer() || score->get<std::int64_t>() < 0 ||
      score->get<std::int64_t>() > 2147483647 ||
      (score->is_number_unsigned() && score->get<std::uint64_t>() > 2147483647u)) {
    return "score must be from 0 to 2147483647";
  }
  return "";
}

const Json& EmbeddedBackend::valueAt(const std::vector<std::string>& path) const {
  const Json* node = &tree_;
  for (const auto& key : path) {
    if (!node->is_object()) return kNull;
    auto it = node->find(key);
    if (it == node->end()) return kNull;
    node = &*it;
  }
  return *node;
}

void EmbeddedBackend::apply(const std::vector<std::string>& path, Json value) {
  prune(value);
  if (value.is_object() && value.empty()) value = Json();
  if (path.empty()) {
    tree_ = value.is_object() ? std::move(value) : Json::object();
    return;
  }
  Json* node = &tree_;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    if (!node->is_object()) *node = Json::object();
    node = &(*node)[path[i]];
  }
  if (!node->is_object()) *node = Json::object();
  if (value.is_null()) {
    node->erase(path.back());
  } else {
    (*node)[path.back()] = std::move(value);
  }
  prune(tree_);
}

// A failure is reported; the tree stays in memory and the next change writes it whole.
void EmbeddedBackend::save() { engine::stored::save(kWhat, file_, tree_.dump()); }

void EmbeddedBackend::keepValidEntries() {
  const auto board = tree_.find(kBoard);
  if (board == tree_.end()) return;
  std::vector<std::string> invalid;
  if (board->is_object()) {
    for (const auto& [key, value] : board->items()) {
      if (!writeProblem({kBoard, key}, value).empty()) invalid.push_back(key);
    }
  }
  if (invalid.empty() && board->is_object()) return;
  // The file as it was is kept under a stamped name; the board goes on with
  // the entries it can show, and the next start finds a clean file.
  const std::string why = board->is_object() ? std::to_string(invalid.size()) + " invalid board entries"
                                             : "the board is not an object";
  if (board->is_object()) {
    for (const auto& key : invalid) board->erase(key);
  } else {
    tree_.erase(board);
  }
  prune(tree_);
  if (engine::stored::setAside(kWhat, file_, why)) save();
}

std::uint64_t EmbeddedBackend::subscribe(const QuerySpec& querySpec, ValueSink sink) {
  std::lock_guard lock(mutex_);
  const std::uint64_t id = nextId_++;
  Listener& listener = listeners_[id];
  listener.querySpec = querySpec;
  listener.sink = std::move(sink);
  listener.last = makeSnapshot(querySpec, valueAt(querySpec.path));
  listener.sink(ValueEvent{std::nullopt, listener.last});
  return id;
}

void EmbeddedBackend::unsubscribe(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  listeners_.erase(id);
}

void EmbeddedBackend::set(const std::vector<std::string>& path, Json value, WriteDone done) {
  std::lock_guard lock(mutex_);
  if (auto problem = writeProblem(path, value); !problem.empty()) {
    if (done) done(DatabaseError{problem == "Permission denied" ? 401 : 400, problem});
    return;
  }
  apply(path, std::move(value));
  save();
  // A listener may unsubscribe others from its sink: walk a copy of the ids.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  for (std::uint64_t id : ids) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    DataSnapshot now = makeSnapshot(it->second.querySpec, valueAt(it->second.querySpec.path));
    if (now == it->second.last) continue;
    it->second.last = now;
    it->second.sink(ValueEvent{std::nullopt, std::move(now)});
  }
  if (done) done(std::nullopt);
}

void EmbeddedBackend::get(const std::vector<std::string>& path, ReadDone done) {
  std::lock_guard lock(mutex_);
  done(std::nullopt, valueAt(path));
}

}  // namespace cloud
