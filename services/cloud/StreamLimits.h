// What the remote backend accepts from a leaderboard server, so that a broken
// or hostile server can neither exhaust memory nor starve the game's frames.
// Passing any bound drops the stream with one load error; it is not retried
// while that subscription lives.
#pragma once

#include <chrono>
#include <cstddef>

namespace cloud {

struct StreamLimits {
  std::size_t maxLineBytes = std::size_t{1} << 20;    // one line of the event stream
  std::size_t maxEventBytes = std::size_t{1} << 20;   // the data of one event, all its lines
  std::size_t maxDepth = 32;                          // nesting of one JSON value (objects and arrays)
  std::size_t maxCacheBytes = std::size_t{8} << 20;   // the cached copy of the followed location
  std::size_t maxAnswerBytes = std::size_t{1} << 20;  // a whole read's or an error's answer
  // At most one snapshot per stream reaches the main thread in this time;
  // changes in between are merged into the next one.
  std::chrono::milliseconds deliveryInterval{100};
};

}  // namespace cloud
