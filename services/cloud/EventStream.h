// The server's event stream, as the remote backend reads it: bytes split into
// events ("event:" and "data:" lines, a blank line ends an event), and the
// put and patch events applied to a cached copy of the followed location.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/cloud/Snapshot.h"

namespace cloud {

struct StreamEvent {
  std::string type;
  std::string data;
};

class EventStreamParser {
 public:
  // The events completed by `bytes` (which may end mid-line).
  std::vector<StreamEvent> feed(std::string_view bytes);
  void reset() { *this = EventStreamParser(); }

 private:
  std::string line_;
  StreamEvent current_;
  bool hasData_ = false;
};

// Applies a "put" or "patch" event's data ({"path": "/a/b", "data": VALUE}) to
// `location`. False, with `error` set, when the data is malformed; `location`
// is then unchanged.
bool applyStreamEvent(Json& location, const StreamEvent& event, std::string& error);

}  // namespace cloud
