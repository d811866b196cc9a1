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

LeafRows leafRowsFor(std::vector<Keys> roots, const Json& tree) {
  // Only the topmost of nested roots matters; each distinct ancestor once.
  std::sort(roots.begin(), roots.end());
  LeafRows rows;
  std::set<std::string> ancestors;
  const Keys* last = nullptr;
  for (const auto& keys : roots) {
    if (last != nullptr && isPrefix(*last, keys)) continue;
    last = &keys;
    std::string path;
    if (!keys.empty()) ancestors.insert("");
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      if (!path.empty()) path += '/';
      path += keys[i];
      ancestors.insert(path);
    }
    std::string full = dbpath::joinPath(keys);
    rows.deleteSubtree.push_back(full);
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
