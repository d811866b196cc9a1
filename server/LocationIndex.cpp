// Hash index of a tree's locations (see LocationIndex.h).
#include "server/LocationIndex.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace pq::server {

// Starts from the length and mixes each key into the running hash, so the order of keys matters.
// Stored Keys and spans hash alike, which lets a prefix be looked up without building a vector.
std::size_t LocationIndex::Hash::operator()(std::span<const std::string> keys) const {
  std::size_t h = keys.size();
  for (const auto& key : keys) {
    h ^= std::hash<std::string_view>{}(key) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  }
  return h;
}

bool LocationIndex::Equal::operator()(std::span<const std::string> a, std::span<const std::string> b) const {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A miss walks the tree and remembers what it finds, but not that a location is absent. Since a
// lookup can change the index, concurrent calls need exclusive locking.
const Json* LocationIndex::find(std::span<const std::string> keys) {
  if (keys.empty()) return tree_.is_null() ? nullptr : &tree_;
  if (const auto it = nodes_.find(keys); it != nodes_.end()) return it->second;
  Json* node = &tree_;
  for (const auto& key : keys) {
    if (!node->is_object()) return nullptr;
    const auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  remember(keys, node);
  return node;
}

Json* LocationIndex::set(const Keys& keys, Json value) {
  if (keys.empty()) {
    forget();
    return setAt(tree_, keys, std::move(value));
  }
  // What lay below is replaced (or removed) with this location's old value.
  if (above_.contains(keys)) forget();
  if (value.is_null()) {
    // The location goes, and with it the parents it leaves empty.
    const std::span<const std::string> all(keys);
    // Pruning may erase any of these nodes, so their pointers go before setAt runs. Dropping one
    // that survives costs only another walk.
    for (std::size_t n = 1; n <= keys.size(); ++n) {
      if (const auto it = nodes_.find(all.first(n)); it != nodes_.end()) nodes_.erase(it);
    }
    return setAt(tree_, keys, Json());
  }
  // A node written again keeps its place: only its value changes.
  if (const auto it = nodes_.find(keys); it != nodes_.end()) {
    *it->second = std::move(value);
    return it->second;
  }
  // A scalar on the way becomes an object in place, so a remembered pointer to it stays valid.
  Json* node = setAt(tree_, keys, std::move(value));
  remember(keys, node);
  return node;
}

void LocationIndex::apply(const Change& change) {
  for (const auto& set : change.sets) {
    Keys keys = change.path;
    keys.insert(keys.end(), set.relative.begin(), set.relative.end());
    this->set(keys, set.value);
  }
}

// The paths stay intact, so LiveTree::eventDataOf can read the values back from the tree. Taking
// the same change twice would delete its locations, because the values are then null.
void LocationIndex::take(Change& change) {
  for (auto& set : change.sets) {
    Keys keys = change.path;
    keys.insert(keys.end(), set.relative.begin(), set.relative.end());
    this->set(keys, std::exchange(set.value, Json()));
  }
}

void LocationIndex::forget() {
  nodes_.clear();
  above_.clear();
}

// For {a, b, c}, `above_` gains {}, {a} and {a, b}, but not the location itself. emplace keeps an
// existing entry, so callers come here only after a failed lookup.
void LocationIndex::remember(std::span<const std::string> keys, Json* node) {
  if (node == nullptr || keys.empty()) return;
  nodes_.emplace(Keys(keys.begin(), keys.end()), node);
  for (std::size_t n = 0; n < keys.size(); ++n) {
    const auto prefix = keys.first(n);
    if (!above_.contains(prefix)) above_.emplace(prefix.begin(), prefix.end());
  }
}

}  // namespace pq::server
