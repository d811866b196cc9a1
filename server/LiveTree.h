// The committed tree that reads see, and the event streams watching it. Only
// the commit thread changes the tree; it tells every stream about each change
// under the same lock that new streams take for their first event, so a stream
// never misses or repeats a change.
#pragma once

#include "server/Change.h"
#include "server/LocationIndex.h"
#include "server/Query.h"
#include "server/Rules.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace pq::server {

// The receiving end of a stream (an HTTP connection); callable from any thread.
class StreamSink {
 public:
  virtual ~StreamSink() = default;
  virtual void deliver(std::shared_ptr<const std::string> event) = 0;
  virtual void cancel(const std::string& reason) = 0;
};

// "event: TYPE\ndata: {"path": PATH, "data": DATA}\n\n"
std::string formatEvent(const char* type, const std::string& path, const std::string& dataJson);

class LiveTree {
 public:
  void reset(Json tree);
  Json copy() const;

  template <typename F>
  auto read(F&& f) const {
    std::shared_lock lock(treeMutex_);
    return f(static_cast<const Json&>(tree_));
  }

  // Registers a stream and delivers its first event. Returns its id.
  std::uint64_t subscribe(const Keys& path, const Query& query, std::weak_ptr<StreamSink> sink);
  void unsubscribe(std::uint64_t id);
  std::size_t streamCount() const;

  // Commit thread: applies committed changes in order and tells the streams.
  // Their values move into the tree.
  void publish(std::vector<Change> changes);

  // Cancels the streams that `rules` no longer lets read.
  void recheck(const Rules& rules);

 private:
  struct Sinks {
    std::unordered_map<std::uint64_t, std::weak_ptr<StreamSink>> members;
    void deliver(const std::shared_ptr<const std::string>& event) const;
  };
  // Children of a location in query order, kept up to date change by change
  // so that a window costs its own size, not the location's.
  struct IndexLess {
    bool operator()(const std::pair<Json, std::string>& a, const std::pair<Json, std::string>& b) const;
  };
  struct View {
    Query query;
    std::string window;                   // JSON of the last window sent
    std::vector<std::string> windowKeys;  // its children, in order
    bool dirty = false;                   // the index must be rebuilt after this batch
    std::set<std::string> touched;        // children changed in this batch
    using Index = std::set<std::pair<Json, std::string>, IndexLess>;
    Index index;
    // child -> its entry in `index`: a changed child leaves the index by
    // iterator, without a second ordered search or a copy of its sort value.
    std::unordered_map<std::string, Index::iterator> entries;
    Sinks sinks;
  };
  struct Group {
    Keys path;
    Sinks plain;
    std::map<std::string, View> views;  // by Query::canonical()
  };
  struct Where {
    std::string group;
    std::string view;  // empty for a plain stream
    bool plain = true;
  };

  void rebuildIndex(View& view, const Keys& path);
  void updateIndex(View& view, const Json* value, const std::string& child);
  std::vector<const std::string*> windowKeys(const View& view) const;
  void renderWindow(View& view, const Keys& path, const std::vector<const std::string*>& keys) const;
  static bool windowUnchanged(const View& view, const std::vector<const std::string*>& keys);
  void tellGroup(Group& group, const Change& change);
  // A change's event data, read back from the tree its values moved into.
  Json eventDataOf(const Change& change);

  mutable std::shared_mutex treeMutex_;
  Json tree_;
  LocationIndex treeIndex_{tree_};   // every change of tree_ goes through it
  Keys childKeys_;                   // tellGroup's, kept for its capacity
  mutable std::mutex streamsMutex_;  // taken before treeMutex_ when both are held
  std::map<std::string, Group> groups_;
  std::unordered_map<std::uint64_t, Where> index_;
  std::uint64_t nextId_ = 1;
};

}  // namespace pq::server
