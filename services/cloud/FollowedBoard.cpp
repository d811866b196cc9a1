/*
 * Turns the events of one followed location into snapshots or errors for its subscriber. onEvent
 * applies puts and patches to the cache and marks it changed; deliverIfDue later builds a snapshot
 * from it and hands it to the sink. The two are separate so that a burst of events costs one
 * snapshot. Nothing here locks, so calls for one board must not overlap.
 */
#include "services/cloud/FollowedBoard.h"

#include <utility>

#include "engine/platform/Log.h"

namespace cloud {

using std::chrono::milliseconds;

void FollowedBoard::reportError(DatabaseError error) {
  if (delivered || errorReported) return;
  errorReported = true;
  sink(ValueEvent{std::move(error), DataSnapshot()});
}

void FollowedBoard::drop(const std::string& why) {
  if (dropped) return;
  dropped = DatabaseError{0, why + "; the leaderboard connection is dropped"};
  sink(ValueEvent{*dropped, DataSnapshot()});
}

void FollowedBoard::onEvent(const StreamEvent& event) {
  if (event.type == "keep-alive") return;
  if (event.type == "cancel") {
    // The rules no longer allow this stream: a failure, not silence.
    delivered = false;
    reportError(DatabaseError{401, "Permission denied"});
    return;
  }
  if (event.type != "put" && event.type != "patch") return;
  std::string problem;
  if (!applyStreamEvent(cache, event, problem, limits.maxDepth)) {
    // Matches the wording applyStreamEvent uses for excess depth; the two must change together.
    if (problem.find("nested deeper") != std::string::npos) return drop("the server sent a " + problem);
    // Logged once per connection: a server repeating itself must not flood the log.
    if (!malformedLogged) engine::log::warning("leaderboard: " + problem + " (further ones not logged)");
    malformedLogged = true;
    return;
  }
  connectedOnce = true;
  changed = true;
  cacheEstimate += event.data.size();
  if (cacheEstimate > limits.maxCacheBytes) {
    // The estimate grows even when an event overwrites old data, so the cache is measured before
    // it is judged too large.
    cacheEstimate = approximateBytes(cache, limits.maxCacheBytes);
    if (cacheEstimate > limits.maxCacheBytes) {
      drop("the board the server sent is larger than " + std::to_string(limits.maxCacheBytes) + " bytes");
    }
  }
}

milliseconds FollowedBoard::deliverIfDue(Clock::time_point now) {
  if (!changed || dropped) return milliseconds(1000);
  const auto due = lastDelivery + limits.deliveryInterval;
  if (now < due) return std::chrono::duration_cast<milliseconds>(due - now) + milliseconds(1);
  changed = false;
  DataSnapshot snapshot = makeSnapshot(querySpec, cache);
  // An equal snapshot leaves lastDelivery alone, so it does not hold back the next real change.
  if (last && *last == snapshot) return milliseconds(1000);
  last = snapshot;
  lastDelivery = now;
  delivered = true;
  errorReported = false;
  sink(ValueEvent{std::nullopt, std::move(snapshot)});
  return milliseconds(1000);
}

}  // namespace cloud
