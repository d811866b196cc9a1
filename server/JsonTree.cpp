// The in-memory data tree (see JsonTree.h).
#include "server/JsonTree.h"

#include "services/dbpath/DbPath.h"

#include <iterator>

namespace pq::server {

const Json* findAt(const Json& root, const Keys& keys) { return findAt(root, keys, keys.size()); }

// `count` limits the walk to the first keys, so a prefix can be looked up without copying it; it
// must not exceed `keys.size()`. With 0 the root itself is the result.
const Json* findAt(const Json& root, const Keys& keys, std::size_t count) {
  const Json* node = &root;
  for (std::size_t i = 0; i < count; ++i) {
    if (!node->is_object()) return nullptr;
    const auto it = node->find(keys[i]);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  // A null root is an empty tree, so it reads as absent too.
  return node->is_null() ? nullptr : node;
}

namespace {

// Sets value at keys[from..] below `node`; returns true when `node` became
// empty. `placed` is left at the value's node.
bool setBelow(Json& node, const Keys& keys, std::size_t from, Json& value, Json*& placed) {
  if (from == keys.size()) {
    node = std::move(value);
    placed = &node;
    return node.is_null();
  }
  if (!node.is_object()) {
    // Deleting below a scalar leaves the scalar alone; only a null node is reported as empty.
    if (value.is_null()) return node.is_null();
    node = Json::object();
  }
  const std::string& key = keys[from];
  auto it = node.find(key);
  if (it == node.end()) {
    // Deleting a missing child must not create the path to it.
    if (value.is_null()) return node.empty();
    it = node.emplace(key, Json()).first;
  }
  // Pruning happens on the way back up: deleting a/b/c from {"a":{"b":{"c":1}}} erases c, then the
  // emptied b, then a, and the root ends as null.
  if (setBelow(*it, keys, from + 1, value, placed)) node.erase(it);
  if (node.empty()) {
    node = Json();
    return true;
  }
  return false;
}

}  // namespace

Json* setAt(Json& root, const Keys& keys, Json value) {
  if (value.is_null()) {
    Json* gone = nullptr;  // erased with its emptied parents: not to be read
    setBelow(root, keys, 0, value, gone);
    return nullptr;
  }
  // A non-null value never makes setBelow erase anything, so `placed` points at a node still in
  // the tree.
  Json* placed = nullptr;
  setBelow(root, keys, 0, value, placed);
  return placed;
}

// Children are normalized before their parent is tested for emptiness, so {"a":{"b":null}}
// collapses to null. Array gaps keep their numbering: [5,null,7] becomes {"0":5,"2":7}.
Json normalize(Json value) {
  if (value.is_array()) {
    Json object = Json::object();
    for (std::size_t i = 0; i < value.size(); ++i) {
      Json child = normalize(std::move(value[i]));
      if (!child.is_null()) object[std::to_string(i)] = std::move(child);
    }
    return object.empty() ? Json() : object;
  }
  if (value.is_object()) {
    // In place: a written entry is mostly normal already, and rebuilding it
    // would allocate every member again.
    for (auto it = value.begin(); it != value.end();) {
      it.value() = normalize(std::move(it.value()));
      it = it.value().is_null() ? value.erase(it) : std::next(it);
    }
    return value.empty() ? Json() : std::move(value);
  }
  return value;
}

// `depth` counts the keys above `value`. A scalar passes at any depth, but an object or array at
// kMaxDepth is refused, even an empty one, which also bounds the recursion.
std::string valueProblem(const Json& value, std::size_t depth) {
  if (!value.is_object() && !value.is_array()) return {};
  if (depth >= dbpath::kMaxDepth) {
    return "value nests deeper than " + std::to_string(dbpath::kMaxDepth) + " keys (paths stay under 32 levels)";
  }
  if (value.is_array()) {
    for (const auto& child : value) {
      if (auto problem = valueProblem(child, depth + 1); !problem.empty()) return problem;
    }
    return {};
  }
  for (const auto& [key, child] : value.items()) {
    if (auto problem = dbpath::keyProblem(key); !problem.empty()) return problem;
    if (auto problem = valueProblem(child, depth + 1); !problem.empty()) return problem;
  }
  return {};
}

// Appends to `out` and leaves it untouched on error.
std::string splitChildKey(const std::string& key, Keys& out) {
  const auto parsed = dbpath::parsePath(key);
  if (!parsed.ok()) return parsed.error;
  if (parsed.keys.empty()) return "update key must not be empty";
  out.insert(out.end(), parsed.keys.begin(), parsed.keys.end());
  return {};
}

// Equal paths count as prefixes, and the empty path is a prefix of every path.
bool isPrefix(const Keys& prefix, const Keys& keys) {
  if (prefix.size() > keys.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (prefix[i] != keys[i]) return false;
  }
  return true;
}

// `from` skips leading keys: {a, b, c} from 1 gives "/b/c".
std::string slashPath(const Keys& keys, std::size_t from) {
  if (from >= keys.size()) return "/";
  std::string out;
  for (std::size_t i = from; i < keys.size(); ++i) {
    out += '/';
    out += keys[i];
  }
  return out;
}

}  // namespace pq::server
