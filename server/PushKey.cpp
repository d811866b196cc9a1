// Time-ordered keys for POST (see PushKey.h).
#include "server/PushKey.h"

#include <openssl/rand.h>

#include <chrono>
#include <stdexcept>

namespace pq::server {
namespace {
// 64 characters in ascending code-point order.
constexpr char kAlphabet[] = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}  // namespace

PushKeyGenerator::PushKeyGenerator() = default;

std::string PushKeyGenerator::next() {
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::lock_guard lock(mutex_);
  std::int64_t millis = now > lastMillis_ ? now : lastMillis_;
  if (millis != lastMillis_) {
    unsigned char random[12];
    if (RAND_bytes(random, sizeof random) != 1) throw std::runtime_error("no random bytes for a key");
    for (int i = 0; i < 12; ++i) tail_[i] = random[i] & 63;
  } else {
    // Same millisecond (or the clock went back): count the tail up by one.
    int i = 11;
    while (i >= 0 && tail_[i] == 63) tail_[i--] = 0;
    if (i >= 0) {
      ++tail_[i];
    } else {
      ++millis;  // tail exhausted: borrow the next millisecond
    }
  }
  lastMillis_ = millis;
  std::string key(20, '-');
  std::int64_t t = millis;
  for (int i = 7; i >= 0; --i) {
    key[static_cast<std::size_t>(i)] = kAlphabet[t % 64];
    t /= 64;
  }
  for (int i = 0; i < 12; ++i) key[static_cast<std::size_t>(8 + i)] = kAlphabet[tail_[i]];
  return key;
}

}  // namespace pq::server
