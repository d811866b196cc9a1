// The process's queue of notices.
#include "engine/platform/Notices.h"

#include <mutex>

namespace engine::notices {
namespace {

// Keeps posted notices in one mutex-guarded list that take() walks with an index. Taken notices
// stay in the list, so all() still returns them and serials, derived from its length, keep rising
// until clear() starts again at 1.
struct Queue {
  std::mutex mutex;
  std::vector<Notice> posted;
  std::size_t taken = 0;
};

Queue& queue() {
  static Queue q;
  return q;
}

}  // namespace

void post(std::string text) {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.posted.push_back({q.posted.size() + 1, std::move(text)});
}

std::optional<Notice> take() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  if (q.taken >= q.posted.size()) return std::nullopt;
  return q.posted[q.taken++];
}

std::vector<Notice> all() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  return q.posted;
}

void clear() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.posted.clear();
  q.taken = 0;
}

}  // namespace engine::notices
