// The in-process database and its file.
#include "services/cloud/EmbeddedBackend.h"

#include "engine/platform/StoredFiles.h"
#include "services/dbpath/DateKey.h"
#include "services/dbpath/DbPath.h"

#include <algorithm>
#include <array>

namespace cloud {

namespace fs = std::filesystem;

namespace {

const Json kNull;
constexpr std::string_view kWhat = "the local leaderboard";
constexpr const char* kBoard = "zan21";
constexpr const char* kDailyNode = "daily";
constexpr std::array<std::string_view, 3> kDailyGames = {"guess", "higherlower", "quiz"};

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

namespace {

// A board entry: exactly id, username (its own key) and score.
std::string entryProblem(const std::string& name, const Json& value) {
  if (!value.is_object() || value.size() != 3) return "an entry is an object of id, username and score";
  const auto id = value.find("id");
  if (id == value.end() || !id->is_string() || id->get_ref<const std::string&>().empty() ||
      id->get_ref<const std::string&>().size() > 128) {
    return "id must be a text of 1 to 128 characters";
  }
  const auto username = value.find("username");
  if (username == value.end() || !username->is_string() || username->get_ref<const std::string&>() != name) {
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

// Where entries may be written: "zan21/NAME", and "daily/DATE/GAME/NAME" for a
// real date (this machine's clock decides what today is, so any date will do)
// and one of the daily games. Empty when `path` is an entry's location.
std::string entryPathProblem(const std::vector<std::string>& path) {
  if (path.size() == 2 && path[0] == kBoard) return "";
  if (path.size() == 4 && path[0] == kDailyNode) {
    if (!pq::dbpath::dateKeyDays(path[1])) return "the date must be a date written YYYY-MM-DD";
    if (std::find(kDailyGames.begin(), kDailyGames.end(), path[2]) == kDailyGames.end()) {
      return "the game must be one of guess, higherlower, quiz";
    }
    return "";
  }
  return "Permission denied";  // never a whole board at once, nothing elsewhere
}

}  // namespace

std::string EmbeddedBackend::writeProblem(const std::vector<std::string>& path, const Json& value) {
  if (path.size() > pq::dbpath::kMaxDepth) return "path too deep";
  for (const auto& key : path) {
    if (auto problem = pq::dbpath::keyProblem(key); !problem.empty()) return problem;
  }
  if (auto problem = entryPathProblem(path); !problem.empty()) return problem;
  if (value.is_null()) return "";
  return entryProblem(path.back(), value);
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
  std::size_t invalid = 0;  // entries, or dates and games that hold no boards
  std::string why;
  // Every location that holds entries.
  std::vector<std::vector<std::string>> boards;
  if (const auto board = tree_.find(kBoard); board != tree_.end()) {
    if (board->is_object()) {
      boards.push_back({kBoard});
    } else {
      why = "the board is not an object";
      tree_.erase(board);
    }
  }
  if (const auto daily = tree_.find(kDailyNode); daily != tree_.end()) {
    if (!daily->is_object()) {
      why = "the daily boards are not an object";
      tree_.erase(daily);
    } else {
      for (auto date = daily->begin(); date != daily->end();) {
        if (!date->is_object() || !pq::dbpath::dateKeyDays(date.key())) {
          date = daily->erase(date);
          ++invalid;
          continue;
        }
        for (auto game = date->begin(); game != date->end();) {
          if (!game->is_object() || !entryPathProblem({kDailyNode, date.key(), game.key(), "x"}).empty()) {
            game = date->erase(game);
            ++invalid;
            continue;
          }
          boards.push_back({kDailyNode, date.key(), game.key()});
          ++game;
        }
        ++date;
      }
    }
  }
  for (const auto& path : boards) {
    Json* board = &tree_;
    for (const auto& key : path) board = &(*board)[key];
    for (auto it = board->begin(); it != board->end();) {
      std::vector<std::string> at = path;
      at.push_back(it.key());
      if (writeProblem(at, *it).empty()) {
        ++it;
      } else {
        it = board->erase(it);
        ++invalid;
      }
    }
  }
  if (invalid > 0) why = std::to_string(invalid) + " invalid board entries";
  if (why.empty()) return;
  // The file as it was is kept under a stamped name; the board goes on with
  // the entries it can show, and the next start finds a clean file.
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
