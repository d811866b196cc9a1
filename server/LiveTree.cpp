// Committed tree and event streams (see LiveTree.h).
#include "server/LiveTree.h"

#include "services/dbpath/DbPath.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace pq::server {

std::string formatEvent(const char* type, const std::string& path, const std::string& dataJson) {
  std::string out;
  out.reserve(dataJson.size() + path.size() + 48);
  out += "event: ";
  out += type;
  out += "\ndata: {\"path\":";
  out += Json(path).dump();
  out += ",\"data\":";
  out += dataJson;
  out += "}\n\n";
  return out;
}

void LiveTree::Sinks::deliver(const std::shared_ptr<const std::string>& event) const {
  for (const auto& [id, weak] : members) {
    (void)id;
    if (auto sink = weak.lock()) sink->deliver(event);
  }
}

void LiveTree::reset(Json tree) {
  std::scoped_lock lock(streamsMutex_, treeMutex_);
  tree_ = std::move(tree);
  treeIndex_.forget();
}

Json LiveTree::copy() const {
  std::shared_lock lock(treeMutex_);
  return tree_;
}

namespace {

// The value a child is ordered by (a key is ordered as a string).
Json sortValueOf(const Query& query, const std::string& key, const Json& value) {
  switch (query.order) {
    case OrderBy::Child: {
      const Json* v = findAt(value, query.child);
      return v ? *v : Json();
    }
    case OrderBy::Value: return value;
    default: return Json(key);
  }
}

}  // namespace

bool LiveTree::IndexLess::operator()(const std::pair<Json, std::string>& a,
                                     const std::pair<Json, std::string>& b) const {
  // Scores are integers of one kind: compared here, as compareValues would.
  const auto type = a.first.type();
  if (type == b.first.type()) {
    if (type == Json::value_t::number_unsigned) {
      const auto x = a.first.get_ref<const Json::number_unsigned_t&>();
      const auto y = b.first.get_ref<const Json::number_unsigned_t&>();
      if (x != y) return x < y;
      return a.second < b.second;
    }
    if (type == Json::value_t::number_integer) {
      const auto x = a.first.get_ref<const Json::number_integer_t&>();
      const auto y = b.first.get_ref<const Json::number_integer_t&>();
      if (x != y) return x < y;
      return a.second < b.second;
    }
  }
  const int c = compareValues(&a.first, &b.first);
  if (c != 0) return c < 0;
  return a.second < b.second;
}

void LiveTree::rebuildIndex(View& view, const Keys& path) {
  view.index.clear();
  view.entries.clear();
  const Json* node = findAt(tree_, path);
  if (node == nullptr || !node->is_object()) return;
  for (const auto& [key, value] : node->items()) {
    const auto entry = view.index.emplace(sortValueOf(view.query, key, value), key).first;
    view.entries.emplace(key, entry);
  }
}

// `value` is the child's value in the tree (null when absent).
void LiveTree::updateIndex(View& view, const Json* value, const std::string& child) {
  const auto old = view.entries.find(child);
  if (value == nullptr) {
    if (old != view.entries.end()) {
      view.index.erase(old->second);
      view.entries.erase(old);
    }
    return;
  }
  if (old == view.entries.end()) {
    view.entries.emplace(child, view.index.emplace(sortValueOf(view.query, child, *value), child).first);
    return;
  }
  // A changed child keeps its index node: taken out, given its new sort value
  // and put back, with no allocation or copy of its key; where the value
  // still falls between the same neighbours, the hint places it at once.
  const auto next = std::next(old->second);
  auto moved = view.index.extract(old->second);
  moved.value().first = sortValueOf(view.query, child, *value);
  old->second = view.index.insert(next, std::move(moved));
}

// The window's children from the index: the same children, in the same order,
// as evaluate() gives for the query.
std::vector<const std::string*> LiveTree::windowKeys(const View& view) const {
  const Query& q = view.query;
  const auto passes = [&q](const Json& v) {
    if (q.equalTo) return compareValues(&v, &*q.equalTo) == 0;
    if (q.startAt && compareValues(&v, &*q.startAt) < 0) return false;
    if (q.endAt && compareValues(&v, &*q.endAt) > 0) return false;
    return true;
  };
  std::vector<const std::string*> keys;
  if (q.limitToLast) {
    for (auto it = view.index.rbegin(); it != view.index.rend() && keys.size() < *q.limitToLast; ++it) {
      if (passes(it->first)) keys.push_back(&it->second);
    }
    std::reverse(keys.begin(), keys.end());
  } else {
    for (auto it = view.index.begin(); it != view.index.end(); ++it) {
      if (q.limitToFirst && keys.size() >= *q.limitToFirst) break;
      if (passes(it->first)) keys.push_back(&it->second);
    }
  }
  return keys;
}

void LiveTree::renderWindow(View& view, const Keys& path, const std::vector<const std::string*>& keys) const {
  const Json* node = findAt(tree_, path);
  nlohmann::ordered_json window = nlohmann::ordered_json::object();
  for (const auto* key : keys) window[*key] = nlohmann::ordered_json(node->at(*key));
  view.window = window.dump();
  view.windowKeys.clear();
  for (const auto* key : keys) view.windowKeys.push_back(*key);
}

// Whether the window holds the same children as last sent, none of them touched
// by this batch: then it is the same text, and building it can be skipped.
bool LiveTree::windowUnchanged(const View& view, const std::vector<const std::string*>& keys) {
  if (keys.size() != view.windowKeys.size()) return false;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (*keys[i] != view.windowKeys[i] || view.touched.contains(*keys[i])) return false;
  }
  return true;
}

std::uint64_t LiveTree::subscribe(const Keys& path, const Query& query, std::weak_ptr<StreamSink> sink) {
  std::lock_guard lock(streamsMutex_);
  std::shared_lock treeLock(treeMutex_);
  const std::uint64_t id = nextId_++;
  const std::string groupKey = dbpath::joinPath(path);
  Group& group = groups_[groupKey];
  group.path = path;
  std::string first;
  Where where{groupKey, "", true};
  if (query.filters()) {
    const std::string viewKey = query.canonical();
    auto [it, inserted] = group.views.try_emplace(viewKey);
    View& view = it->second;
    if (inserted) {
      view.query = query;
      rebuildIndex(view, path);
      renderWindow(view, path, windowKeys(view));
    }
    view.sinks.members.emplace(id, sink);
    first = view.window;
    where = {groupKey, viewKey, false};
  } else {
    group.plain.members.emplace(id, sink);
    const Json* node = findAt(tree_, path);
    first = node ? (query.shallow ? shallowOf(node).dump() : node->dump()) : "null";
  }
  index_.emplace(id, std::move(where));
  if (auto s = sink.lock()) s->deliver(std::make_shared<const std::string>(formatEvent("put", "/", first)));
  return id;
}

void LiveTree::unsubscribe(std::uint64_t id) {
  std::lock_guard lock(streamsMutex_);
  const auto it = index_.find(id);
  if (it == index_.end()) return;
  const auto groupIt = groups_.find(it->second.group);
  if (groupIt != groups_.end()) {
    Group& group = groupIt->second;
    if (it->second.plain) {
      group.plain.members.erase(id);
    } else if (const auto viewIt = group.views.find(it->second.view); viewIt != group.views.end()) {
      viewIt->second.sinks.members.erase(id);
      if (viewIt->second.sinks.members.empty()) group.views.erase(viewIt);
    }
    if (group.plain.members.empty() && group.views.empty()) groups_.erase(groupIt);
  }
  index_.erase(it);
}

std::size_t LiveTree::streamCount() const {
  std::lock_guard lock(streamsMutex_);
  return index_.size();
}

void LiveTree::tellGroup(Group& group, const Change& change) {
  const Keys& s = group.path;
  const Keys& w = change.path;
  if (isPrefix(s, w)) {
    // The change is at or below the stream's location: pass it on as it is.
    if (!group.plain.members.empty()) {
      const char* type = change.kind == Change::Kind::Put ? "put" : "patch";
      group.plain.deliver(std::make_shared<const std::string>(
          formatEvent(type, slashPath(w, s.size()), eventDataOf(change).dump())));
    }
    // The index follows each change as it is applied, while the child's part
    // of the tree is still in the cache (found through the location index,
    // which has just written it); the window is built once a batch.
    const auto touch = [&](View& view, const std::string& child) {
      view.touched.insert(child);
      if (view.dirty) return;
      childKeys_.assign(s.begin(), s.end());
      childKeys_.push_back(child);
      updateIndex(view, treeIndex_.find(childKeys_), child);
    };
    for (auto& [key, view] : group.views) {
      (void)key;
      if (w.size() > s.size()) {
        touch(view, w[s.size()]);
        continue;
      }
      for (const auto& set : change.sets) {
        if (set.relative.empty()) {
          view.dirty = true;
        } else {
          touch(view, set.relative.front());
        }
      }
    }
    return;
  }
  if (!isPrefix(w, s)) return;
  // The change is above the location: it matters if one of its values covers it.
  bool touches = false;
  for (const auto& set : change.sets) {
    Keys target = w;
    target.insert(target.end(), set.relative.begin(), set.relative.end());
    touches = touches || isPrefix(target, s) || isPrefix(s, target);
  }
  if (!touches) return;
  if (!group.plain.members.empty()) {
    const Json* node = findAt(tree_, s);
    group.plain.deliver(
        std::make_shared<const std::string>(formatEvent("put", "/", node ? node->dump() : "null")));
  }
  for (auto& [key, view] : group.views) {
    (void)key;
    view.dirty = true;
  }
}

Json LiveTree::eventDataOf(const Change& change) {
  const auto valueAt = [&](const Keys& relative) {
    childKeys_.assign(change.path.begin(), change.path.end());
    childKeys_.insert(childKeys_.end(), relative.begin(), relative.end());
    const Json* value = treeIndex_.find(childKeys_);
    return value ? *value : Json();
  };
  if (change.kind == Change::Kind::Put)
    return change.sets.empty() ? Json() : valueAt(change.sets.front().relative);
  Json data = Json::object();
  for (const auto& set : change.sets) data[dbpath::joinPath(set.relative)] = valueAt(set.relative);
  return data;
}

void LiveTree::publish(std::vector<Change> changes) {
  if (changes.empty()) return;
  std::lock_guard lock(streamsMutex_);
  {
    std::unique_lock treeLock(treeMutex_);
    for (auto& change : changes) {
      treeIndex_.take(change);
      for (auto& [key, group] : groups_) {
        (void)key;
        tellGroup(group, change);
      }
    }
  }
  // A query stream gets the whole new window once per batch, when it changed.
  for (auto& [key, group] : groups_) {
    (void)key;
    for (auto& [viewKey, view] : group.views) {
      (void)viewKey;
      if (!view.dirty && view.touched.empty()) continue;
      const bool rebuilt = view.dirty;
      if (rebuilt) rebuildIndex(view, group.path);  // else tellGroup kept it up to date
      const auto keys = windowKeys(view);
      const bool same = !rebuilt && windowUnchanged(view, keys);
      view.dirty = false;
      view.touched.clear();
      if (same) continue;  // most writes land outside a top-N window
      const std::string previous = std::move(view.window);
      renderWindow(view, group.path, keys);
      if (view.window == previous) continue;
      view.sinks.deliver(std::make_shared<const std::string>(formatEvent("put", "/", view.window)));
    }
  }
}

void LiveTree::recheck(const Rules& rules) {
  std::vector<std::shared_ptr<StreamSink>> denied;
  {
    std::lock_guard lock(streamsMutex_);
    for (const auto& [key, group] : groups_) {
      (void)key;
      Query plain;
      if (!rules.canRead(group.path, plain)) {
        for (const auto& [id, weak] : group.plain.members) {
          (void)id;
          if (auto sink = weak.lock()) denied.push_back(std::move(sink));
        }
      }
      for (const auto& [viewKey, view] : group.views) {
        (void)viewKey;
        if (rules.canRead(group.path, view.query)) continue;
        for (const auto& [id, weak] : view.sinks.members) {
          (void)id;
          if (auto sink = weak.lock()) denied.push_back(std::move(sink));
        }
      }
    }
  }
  for (const auto& sink : denied) sink->cancel("Permission denied");
}

}  // namespace pq::server
