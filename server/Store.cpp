// Leaf-row mapping shared by the stores, and the store factory (see Store.h).
#include "server/Store.h"

#include "server/PostgresStore.h"
#include "server/SqliteStore.h"
#include "services/dbpath/DbPath.h"

#include <algorithm>
#include <set>

namespace pq::server {
namespace {

void collectLeaves(const Json& value, std::string& path, LeafRows& rows) {
  if (value.is_null()) return;
  if (!value.is_object()) {
    rows.insert.emplace_back(path, value.dump());
    return;
  }
  const std::size_t base = path.size();
  for (const auto& [key, child] : value.items()) {
    if (base > 0) path += '/';
    path += key;
    collectLeaves(child, path, rows);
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

LeafRows leafRowsFor(std::vector<TouchedRoot> roots, const Json& tree) {
  // Only the topmost of nested roots is written (it clears if any below it
  // does); each distinct ancestor once.
  std::sort(roots.begin(), roots.end(), [](const TouchedRoot& a, const TouchedRoot& b) { return a.keys < b.keys; });
  std::vector<TouchedRoot> top;
  for (auto& root : roots) {
    if (!top.empty() && isPrefix(top.back().keys, root.keys)) {
      top.back().clears = top.back().clears || root.clears;
      continue;
    }
    top.push_back(std::move(root));
  }
  LeafRows rows;
  std::set<std::string> ancestors;
  for (const auto& root : top) {
    const Keys& keys = root.keys;
    std::string path;
    if (!keys.empty()) ancestors.insert("");
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      if (!path.empty()) path += '/';
      path += keys[i];
      ancestors.insert(path);
    }
    std::string full = dbpath::joinPath(keys);
    if (root.clears) rows.deleteSubtree.push_back(full);
    if (const Json* node = findAt(tree, keys)) collectLeaves(*node, full, rows);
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
