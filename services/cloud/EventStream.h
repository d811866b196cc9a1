// The server's event stream, as the remote backend reads it: bytes split into
// events ("event:" and "data:" lines, a blank line ends an event), and the
// put and patch events applied to a cached copy of the followed location.
// Lines, events and values are bounded (StreamLimits): past a bound the reader
// stops and says why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/cloud/Snapshot.h"
#include "services/cloud/StreamLimits.h"

namespace cloud {

struct StreamEvent {
  std::string type;
  std::string data;
};

class EventStreamParser {
 public:
  EventStreamParser() = default;
  explicit EventStreamParser(const StreamLimits& limits)
      : maxLine_(limits.maxLineBytes), maxEvent_(limits.maxEventBytes) {}
  // The events completed by `bytes` (which may end mid-line). Once a line or an
  // event passes its bound, nothing more is read and error() says why.
  std::vector<StreamEvent> feed(std::string_view bytes);
  const std::string& error() const { return error_; }
  void reset() { *this = EventStreamParser(StreamLimits{.maxLineBytes = maxLine_, .maxEventBytes = maxEvent_}); }

 private:
  std::size_t maxLine_ = StreamLimits{}.maxLineBytes;
  std::size_t maxEvent_ = StreamLimits{}.maxEventBytes;
  std::string error_;
  std::string line_;
  StreamEvent current_;
  bool hasData_ = false;
};

// Applies a "put" or "patch" event's data ({"path": "/a/b", "data": VALUE}) to
// `location`. False, with `error` set, when the data is malformed; `location`
// is then unchanged. A value nested deeper than `maxDepth` is malformed.
bool applyStreamEvent(Json& location, const StreamEvent& event, std::string& error,
                      std::size_t maxDepth = StreamLimits{}.maxDepth);

// Whether the JSON text nests objects and arrays no deeper than `maxDepth`
// (checked on the text, before any parser recurses into it).
bool nestingWithin(std::string_view json, std::size_t maxDepth);

// About how many bytes `value` takes as text; counting stops past `stopAt`.
std::size_t approximateBytes(const Json& value, std::size_t stopAt);

}  // namespace cloud
