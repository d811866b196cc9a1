// The per-install write secret: long enough, owner-only, stable, replaced when
// unusable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/AtomicFile.h"
#include "services/cloud/AuthSecret.h"
#include "tests/harness/Harness.h"

namespace {

// Checks cloud::loadOrCreateSecret on real files in a temporary data directory, looking at both
// the returned secret and the permission bits left on disk. modeOf keeps only those bits; if stat
// fails, the zeroed struct gives 0, which cannot pass for 0600.
mode_t modeOf(const std::filesystem::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st.st_mode & 0777;
}

TEST(AuthSecret, CreatedOwnerOnlyAndKept) {
  pqtest::Harness h;
  const auto file = h.dataDir() / "leaderboard-secret";
  const auto secret = cloud::loadOrCreateSecret(file);
  ASSERT_TRUE(secret);
  EXPECT_GE(secret->size(), cloud::kMinSecretLength);
  EXPECT_TRUE(cloud::isValidSecret(*secret));
  EXPECT_EQ(modeOf(file), 0600u);
  EXPECT_EQ(cloud::loadOrCreateSecret(file), secret);
  const auto another = h.dataDir() / "other-secret";
  EXPECT_NE(cloud::loadOrCreateSecret(another), secret) << "random per install";
}

TEST(AuthSecret, OpenFileIsNarrowedAndUnusableOneReplaced) {
  pqtest::Harness h;
  const auto file = h.dataDir() / "leaderboard-secret";
  engine::writeFileAtomically(file, "0123456789abcdefXYZ\n");
  ::chmod(file.c_str(), 0644);
  // The trailing newline is not part of the secret, and the usable value is kept while its mode
  // goes from 0644 to 0600.
  EXPECT_EQ(cloud::loadOrCreateSecret(file), "0123456789abcdefXYZ");
  EXPECT_EQ(modeOf(file), 0600u);
  // The second value has 22 characters, more than the 19 accepted above, so its spaces are what
  // rule it out. Each round overwrites the valid secret made by the round before.
  for (const char* bad : {"short", "has a space in it here", ""}) {
    engine::writeFileAtomically(file, bad);
    const auto secret = cloud::loadOrCreateSecret(file);
    ASSERT_TRUE(secret);
    EXPECT_NE(*secret, bad);
    EXPECT_TRUE(cloud::isValidSecret(*secret));
    EXPECT_EQ(modeOf(file), 0600u);
  }
}

}  // namespace
