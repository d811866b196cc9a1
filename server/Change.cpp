// Changes of the tree (see Change.h).
#include "server/Change.h"

#include "services/dbpath/DbPath.h"

namespace pq::server {

// Turns a change into event data or JSON, reads that JSON back, and replays a change on a tree.
// toJson() and fromJson() must agree on the short keys and the pair layout. Sets and owners keep
// their order both ways, and applyChange() writes the sets in that order.
Json Change::eventData() const {
  if (kind == Kind::Put) return sets.empty() ? Json() : sets.front().value;
  Json data = Json::object();
  for (const auto& set : sets) data[dbpath::joinPath(set.relative)] = set.value;
  return data;
}

Json Change::toJson() const {
  Json j;
  j["k"] = kind == Kind::Put ? "put" : "patch";
  j["p"] = path;
  Json sets_ = Json::array();
  for (const auto& set : sets) sets_.push_back(Json::array({set.relative, set.value}));
  j["s"] = std::move(sets_);
  Json owners_ = Json::array();
  // An absent hash is written as null, which fromJson() reads back as a release.
  for (const auto& o : owners) owners_.push_back(Json::array({o.entry, o.hash ? Json(*o.hash) : Json()}));
  j["o"] = std::move(owners_);
  return j;
}

Change Change::fromJson(const Json& j) {
  Change c;
  c.kind = j.at("k") == "put" ? Kind::Put : Kind::Patch;
  c.path = j.at("p").get<Keys>();
  for (const auto& s : j.at("s")) c.sets.push_back({s.at(0).get<Keys>(), s.at(1)});
  for (const auto& o : j.at("o")) {
    OwnerChange owner{o.at(0).get<std::string>(), std::nullopt};
    if (o.at(1).is_string()) owner.hash = o.at(1).get<std::string>();
    c.owners.push_back(std::move(owner));
  }
  return c;
}

void applyChange(Json& tree, const Change& change) {
  for (const auto& set : change.sets) {
    // Path a with relative keys b, c sets a/b/c; with none, the path itself.
    Keys keys = change.path;
    keys.insert(keys.end(), set.relative.begin(), set.relative.end());
    setAt(tree, keys, set.value);
  }
}

}  // namespace pq::server
