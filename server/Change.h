// A committed change of the tree: what the store writes, the streams are told,
// and other server processes replay. Also the write request it comes from.
#pragma once

#include "server/JsonTree.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pq::server {

// One value placed below the change's location (relative keys; none = at it).
struct ValueSet {
  Keys relative;
  Json value;  // normalized; null deletes
};

// An entry bound to a token hash, or released (hash absent).
struct OwnerChange {
  std::string entry;  // joined keys
  std::optional<std::string> hash;
};

struct Change {
  enum class Kind { Put, Patch };
  Kind kind = Kind::Put;
  Keys path;
  std::vector<ValueSet> sets;  // Put: exactly one, with no relative keys
  std::vector<OwnerChange> owners;

  // The "data" of the change's event: the value for a put, {"a/b": value} for a patch.
  Json eventData() const;
  Json toJson() const;
  static Change fromJson(const Json& j);
};

// Applies a change's values to a tree.
void applyChange(Json& tree, const Change& change);

struct WriteRequest {
  Change::Kind kind = Change::Kind::Put;
  Keys path;
  std::vector<ValueSet> sets;
  std::optional<std::string> tokenHash;
  // Written by the server itself at start (--init): the rules are not asked,
  // the write happens only when nothing is at `path`, and `seedEntries` are
  // bound to the server's owner.
  bool seed = false;
  std::vector<std::string> seedEntries;
};

// The outcome of a seed whose location already has data (nothing written).
inline constexpr int kSeedSkipped = 409;

struct WriteOutcome {
  int status = 200;
  std::string error;  // for status != 200
};

}  // namespace pq::server
