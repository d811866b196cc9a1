// Leaf-row mapping shared by the stores, and the store factory (see Store.h).
#include "server/Store.h"

#include "server/PostgresStore.h"
#include "server/SqliteStore.h"
#include "services/dbpath/DbPath.h"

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

LeafRows leafRowsFor(const Change& change) {
  LeafRows rows;
  for (const auto& set : change.sets) {
    Keys keys = change.path;
    keys.insert(keys.end(), set.relative.begin(), set.relative.end());
    std::string path;
    if (!keys.empty()) rows.deleteExact.push_back("");  // a scalar at the root
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      if (!path.empty()) path += '/';
      path += keys[i];
      rows.deleteExact.push_back(path);
    }
    std::string full = dbpath::joinPath(keys);
    rows.deleteSubtree.push_back(full);
    collectLeaves(set.value, full, rows);
  }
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
