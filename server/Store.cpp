// Leaf-row mapping shared by the stores, and the store factory (see Store.h).
#include "server/Store.h"

#include "server/PostgresStore.h"
#include "server/SqliteStore.h"
#include "services/dbpath/DbPath.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace pq::server {
namespace {

// Whether a stored leaf already holds `value` (same type too: 5 and 5.0 are
// equal as JSON but not the same row).
bool sameLeaf(const Json* before, const Json& value) {
  if (before == nullptr || before->type() != value.type() || *before != value) return false;
  return !value.is_number_float() || std::signbit(before->get<double>()) == std::signbit(value.get<double>());
}

// Adds the leaf rows of `value` at `path`, leaving out those `before` (the
// stored value there, if known) already holds.
void collectLeaves(const Json& value, std::string& path, LeafRows& rows, const Json* before) {
  if (value.is_null()) return;
  if (!value.is_object()) {
    if (!sameLeaf(before, value)) rows.insert.emplace_back(path, value.dump());
    return;
  }
  const bool beforeObject = before != nullptr && before->is_object();
  const std::size_t base = path.size();
  for (const auto& [key, child] : value.items()) {
    if (base > 0) path += '/';
    path += key;
    const Json* was = nullptr;
    if (beforeObject) {
      const auto it = before->find(key);
      if (it != before->end()) was = &*it;
    }
    collectLeaves(child, path, rows, was);
    path.resize(base);
  }
}

}  // namespace

bool leavesKept(const Json* before, const Json* after) {
  if (before == nullptr) return true;
  if (!before->is_object()) return after != nullptr && !after->is_object();
  if (after == nullptr || !after->is_object()) return false;
  for (const auto& [key, child] : before->items()) {
    const auto it = after->find(key);
    if (!leavesKept(&child, it == after->end() ? nullptr : &*it)) return false;
  }
  return true;
}

void Store::write(const Change& change, const Json& before) {
  std::vector<const Json*> found;
  found.reserve(change.sets.size());
  for (const auto& set : change.sets) {
    Keys keys = change.path;
    keys.insert(keys.end(), set.relative.begin(), set.relative.end());
    found.push_back(findAt(before, keys));
  }
  writeAt(change, found);
}

LeafRows leafRowsFor(std::vector<TouchedRoot> roots, const FindNode& tree) {
  // Only the topmost of nested roots is written (it clears if any below it
  // does); each distinct ancestor once.
  // Stable: of several roots at one location the first touched comes first,
  // and its `before` is the value the store holds there.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const TouchedRoot& a, const TouchedRoot& b) { return a.keys < b.keys; });
  std::vector<TouchedRoot> top;
  for (auto& root : roots) {
    if (!top.empty() && isPrefix(top.back().keys, root.keys)) {
      top.back().clears = top.back().clears || root.clears;
      // A change below the root may have come first: what the store holds
      // there is no longer known.
      if (root.keys.size() != top.back().keys.size()) top.back().before.reset();
      continue;
    }
    top.push_back(std::move(root));
  }
  LeafRows rows;
  std::set<std::string> ancestors;
  const Keys* previous = nullptr;
  for (const auto& root : top) {
    const Keys& keys = root.keys;
    // Sorted roots mostly share their parent (entries of one board): its
    // ancestors are in the set already.
    const bool sameParent = previous != nullptr && !keys.empty() && previous->size() == keys.size() &&
                            std::equal(keys.begin(), keys.end() - 1, previous->begin());
    previous = &keys;
    std::string path;
    if (!keys.empty() && !sameParent) ancestors.insert("");
    for (std::size_t i = 0; !sameParent && i + 1 < keys.size(); ++i) {
      if (!path.empty()) path += '/';
      path += keys[i];
      ancestors.insert(path);
    }
    std::string full = dbpath::joinPath(keys);
    if (root.clears) rows.deleteSubtree.push_back(full);
    const Json* before = !root.clears && root.before ? &*root.before : nullptr;
    if (const Json* node = tree(keys)) collectLeaves(*node, full, rows, before);
  }
  rows.deleteExact.assign(ancestors.begin(), ancestors.end());
  return rows;
}

void addLeaf(Json& tree, const std::string& path, const std::string& valueText) {
  const auto parsed = dbpath::parsePath(path);
  Json value = Json::parse(valueText, nullptr, false);
  if (!parsed.ok() || value.is_discarded()) {
    throw StoreError("corrupt row in the store at \"" + path + "\"");
  }
  setAt(tree, parsed.keys, std::move(value));
}

std::unique_ptr<Store> openStore(const std::string& location) {
  if (location.rfind("sqlite:", 0) == 0) return std::make_unique<SqliteStore>(location.substr(7));
  if (location.rfind("postgres:", 0) == 0) return std::make_unique<PostgresStore>(location.substr(9));
  throw StoreError("--store must be sqlite:PATH or postgres:CONNINFO");
}

}  // namespace pq::server
