// Owner hashes are stored in the database: the same token must give the same
// hash on every thread and in every release, or owners are locked out.
#include "server/TokenHash.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace pq::server;

namespace {

struct Known {
  const char* token;
  const char* hash;
};
constexpr Known kKnown[] = {
    {"bench-writer-token-1", "bb68e5e069b6e7c115bf75152414389483b8cfc2b79ecdebf4b030daf36352a9"},
    {"aaaaaaaaaaaaaaaa", "784a0fb4ef0b6a4e2a658fdea5059b380c96c0d1b550727d23991c6af83565d8"},
};

TEST(TokenHash, KnownTokensHashAlikeOnEveryThreadAndCall) {
  for (const auto& known : kKnown) {
    EXPECT_EQ(hashToken(known.token), known.hash);
    EXPECT_EQ(hashToken(known.token), known.hash) << "a second call on the same thread";
    std::string other;
    std::thread([&] { other = hashToken(known.token); }).join();
    EXPECT_EQ(other, known.hash) << "on another thread";
  }
  EXPECT_TRUE(sameHash(hashToken(kKnown[0].token), kKnown[0].hash));
  EXPECT_FALSE(sameHash(hashToken(kKnown[1].token), kKnown[0].hash));
}

}  // namespace
