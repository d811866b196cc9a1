// The data tree held in memory: one JSON value whose objects are the locations.
// Nulls and empty objects do not exist in the tree; writing null deletes, and a
// location left without children disappears with its parents.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pq::server {

using Json = nlohmann::json;
using Keys = std::vector<std::string>;

// The value at `keys`, or nullptr when absent.
const Json* findAt(const Json& root, const Keys& keys);
const Json* findAt(const Json& root, const Keys& keys, std::size_t count);

// Replaces the value at `keys` (null deletes it and prunes emptied parents).
// `value` must already be normalized. Returns the value's node in the tree
// (nullptr when deleted).
Json* setAt(Json& root, const Keys& keys, Json value);

// A written value as it will be stored: arrays become objects keyed "0", "1"…,
// null members and empty objects are dropped (an empty result is null).
Json normalize(Json value);

// Why a written value is refused (a bad key, or deeper than the path limit when
// placed `depth` keys below the root); empty when fine.
std::string valueProblem(const Json& value, std::size_t depth);

// Splits a multi-segment child key of an update ("ann/score") into keys;
// returns an error text when a part is invalid.
std::string splitChildKey(const std::string& key, Keys& out);

bool isPrefix(const Keys& prefix, const Keys& keys);

// "/a/b" for keys {a, b}; "/" for none.
std::string slashPath(const Keys& keys, std::size_t from = 0);

}  // namespace pq::server
