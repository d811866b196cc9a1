// Where the locations of one tree lie, found by their keys in one hash lookup.
// A board holds tens of thousands of entries in an ordered map, and the first
// search for an entry misses the cache at most of its levels; the write path
// finds every written entry at least once per tree, so it goes through here.
// The index only remembers what it has found or written, and every change of
// the tree must go through it (or be followed by forget()).
#pragma once

#include "server/Change.h"
#include "server/JsonTree.h"

#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace pq::server {

class LocationIndex {
 public:
  explicit LocationIndex(Json& tree) : tree_(tree) {}
  LocationIndex(const LocationIndex&) = delete;
  LocationIndex& operator=(const LocationIndex&) = delete;

  // As findAt(tree, keys).
  const Json* find(std::span<const std::string> keys);
  // As setAt(tree, keys, value); returns the value's node, or nullptr when
  // nothing is left there.
  Json* set(const Keys& keys, Json value);
  // As applyChange(tree, change).
  void apply(const Change& change);
  // The same, moving the change's values into the tree (they are left null).
  void take(Change& change);
  // After the tree was changed by other means (replaced, reloaded).
  void forget();

  const Json& tree() const { return tree_; }
  std::size_t size() const { return nodes_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::span<const std::string> keys) const;
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(std::span<const std::string> a, std::span<const std::string> b) const;
  };

  void remember(std::span<const std::string> keys, Json* node);

  Json& tree_;
  // A node keeps its address until it or a location above it is replaced or
  // removed (objects are ordered maps): the rules of set() below.
  std::unordered_map<Keys, Json*, Hash, Equal> nodes_;
  // Every location above a remembered one (a superset: never shrinks but on
  // forget()), so that replacing one of them drops what lay below it.
  std::unordered_set<Keys, Hash, Equal> above_;
};

}  // namespace pq::server
