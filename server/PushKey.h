// Keys for POST: 20 characters, time-ordered (later keys sort after earlier
// ones by code point, also within one millisecond), random in the tail so that
// several server processes do not collide.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace pq::server {

class PushKeyGenerator {
 public:
  PushKeyGenerator();
  std::string next();

 private:
  std::mutex mutex_;
  std::int64_t lastMillis_ = -1;
  std::uint8_t tail_[12] = {};
};

}  // namespace pq::server
