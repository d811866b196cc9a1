// What a followed query keeps of the board a server streams: the events
// applied to a cached copy within the stream's bounds, and snapshots handed to
// the subscriber at most once per delivery interval. The desktop's and the
// page's remote backends carry it in their streams; only the transport differs.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "services/cloud/Backend.h"
#include "services/cloud/EventStream.h"
#include "services/cloud/Snapshot.h"
#include "services/cloud/StreamLimits.h"

namespace cloud {

struct FollowedBoard {
  using Clock = std::chrono::steady_clock;

  StreamLimits limits;
  QuerySpec querySpec;
  ValueSink sink;
  Json cache;
  std::size_t cacheEstimate = 0;  // bytes, from the events since it was last measured
  bool delivered = false;         // a snapshot was delivered since the subscription
  bool errorReported = false;     // a load error was reported since the last snapshot
  bool connectedOnce = false;     // this connection received an event
  bool changed = false;           // the cache changed since the last snapshot was made
  bool malformedLogged = false;
  std::optional<DatabaseError> dropped;  // a bound was passed: the stream is closed for good
  std::optional<DataSnapshot> last;
  Clock::time_point lastDelivery{};

  // A load error, once until the next snapshot, and never after one was shown.
  void reportError(DatabaseError error);
  // A bound was passed: one error, whether or not a board was shown; the
  // caller closes the connection and does not open it again.
  void drop(const std::string& why);
  void onEvent(const StreamEvent& event);
  // The subscriber gets at most one snapshot per delivery interval; the
  // changes in between are merged. Returns how long until the next may go.
  std::chrono::milliseconds deliverIfDue(Clock::time_point now);
};

}  // namespace cloud
