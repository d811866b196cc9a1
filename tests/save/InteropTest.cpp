// Files of the reference serializer read by our reader, and files of our writer
// deserialized by the reference serializer, over one table of profiles.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "services/save/ProfileCodec.h"
#include "tests/save/ReferenceSerializer.h"

namespace {

using pqtest::savecodec::ReferenceProfile;
using save::Profile;

// Both round-trip tests walk the table of these cases. On the way in, the reference process writes
// a file from a description of `ref` and our reader must return the same profile. On the way out,
// our writer gets `ref.profile` alone, so the capacities and the shared name shape only the
// reference's files.
struct InteropCase {
  const char* name;
  ReferenceProfile ref;
};

std::vector<InteropCase> interopCases() {
  std::vector<InteropCase> cases;
  cases.push_back({"new profile", {}});
  {
    ReferenceProfile r;
    r.profile = {600, 52, 7, 1340, "Ana_3f9a", 4, 12, {"158023_3", "20801_7_**", "41_0"}, {1, 0, 1}};
    cases.push_back({"typical", r});
  }
  {
    ReferenceProfile r;
    r.profile.lMyItems = {"1_1", "2_2", "3_3"};
    r.profile.challengeCodes = {9, 8};
    // Three items in 700 places leave 697 nulls after the last one; the codes likewise leave 62
    // spare integers. None of them may show up in the profile read back.
    r.itemsCapacity = 700;  // a run of nulls longer than 256
    r.codesCapacity = 64;
    cases.push_back({"capacity beyond size", r});
  }
  {
    ReferenceProfile r;
    // An absent name is not the same as an empty one, which the last case covers.
    r.profile.nomUsuario.reset();
    r.profile.puntos = 25;
    r.profile.lMyItems = {"7_1"};
    r.itemsCapacity = 2;  // a single null
    cases.push_back({"absent user name", r});
  }
  {
    ReferenceProfile r;
    // size() counts UTF-8 bytes: the piece has 17, so 1177 repeats give 20009 bytes.
    std::string name;
    while (name.size() < 20000) name += "Müller_ß€😀";
    r.profile.nomUsuario = name;
    // 16384 is 2^14, the first length whose seven-bits-per-byte prefix takes three bytes.
    r.profile.lMyItems = {"Ñandú", std::string(16384, 'z')};
    cases.push_back({"long non-ASCII user name", r});
  }
  {
    ReferenceProfile r;
    r.profile.lMyItems = {"Ana_3f9a", "5_5"};
    r.profile.nomUsuario = "Ana_3f9a";
    // An index into lMyItems: the name and entry 0 become one string object in the reference's
    // file.
    r.shareName = 0;
    cases.push_back({"string shared by two members", r});
  }
  {
    ReferenceProfile r;
    for (int i = 0; i < 5000; ++i) {
      r.profile.lMyItems.push_back(std::to_string(100000 + i * 37) + "_" + std::to_string(i % 11) +
                                   (i % 5 == 0 ? "_***" : ""));
    }
    for (int i = 0; i < 2000; ++i) r.profile.challengeCodes.push_back(i * 7 - 3000);
    cases.push_back({"large collection", r});
  }
  {
    // Null entries in use: one alone, a run of three, one last; beyond them,
    // the spare capacity's nulls.
    const std::string absent(save::kAbsentEntry);
    ReferenceProfile r;
    r.profile = {900,      3, 1, 70,
                 "Leo_77", 2, 5, {"158023_3", absent, "41_0", absent, absent, absent, "7_1", absent},
                 {0, 1}};
    // Entry 7 is null and so are the spare places 8 to 15, so the end of the eight used entries
    // falls inside an unbroken stretch of nine nulls.
    r.itemsCapacity = 16;
    cases.push_back({"null entries in the collection", r});
  }
  {
    ReferenceProfile r;
    r.profile = {std::numeric_limits<std::int32_t>::max(),
                 std::numeric_limits<std::int32_t>::min(),
                 -1,
                 0,
                 "",
                 1,
                 -2,
                 {""},
                 {std::numeric_limits<std::int32_t>::min()}};
    cases.push_back({"extreme integers and empty texts", r});
  }
  return cases;
}

class Interop : public testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running, so a machine without mono reports skips, not
  // failures.
  void SetUp() override {
    if (!pqtest::savecodec::referenceAvailable()) GTEST_SKIP() << "mono is not installed";
  }
  pqtest::savecodec::TempDir dir_;
};

TEST_F(Interop, ReferenceFilesReadBackRight) {
  for (const auto& c : interopCases()) {
    SCOPED_TRACE(c.name);
    const auto description = dir_.path() / "profile.txt";
    const auto file = dir_.path() / "player21.qdb";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reference process opens it.
    std::ofstream(description) << pqtest::savecodec::describe(c.ref);
    // Must stop the test on failure: the cases share one file name, and the previous case's file
    // could be read instead.
    ASSERT_EQ(pqtest::savecodec::runReference({"write", description, file}), 0);

    Profile expected = c.ref.profile;
    // A negative shareName means nothing is shared; otherwise the name to expect is the text of
    // the shared entry.
    if (c.ref.shareName >= 0) expected.nomUsuario = expected.lMyItems[c.ref.shareName];
    const save::Decoded read = save::decodeProfile(engine::readWholeFile(file));
    EXPECT_TRUE(read.isProfile);
    EXPECT_EQ(read.profile, expected);
  }
}

TEST_F(Interop, OurFilesDeserializeInTheReference) {
  for (const auto& c : interopCases()) {
    SCOPED_TRACE(c.name);
    const auto file = dir_.path() / "player21.qdb";
    engine::writeFileAtomically(file, save::encodeProfile(c.ref.profile), engine::Durability::Cached);
    std::string out;
    ASSERT_EQ(pqtest::savecodec::runReference({"read", file}, &out), 0);
    EXPECT_EQ(pqtest::savecodec::parseDescription(out), c.ref.profile);
  }
}

// A well-formed stream with another kind of root is not a format error: decoding must return
// normally, with isProfile false.
TEST_F(Interop, ReferenceRootThatIsNoProfile) {
  const auto file = dir_.path() / "player21.qdb";
  ASSERT_EQ(pqtest::savecodec::runReference({"write-string", "just a text", file}), 0);
  EXPECT_FALSE(save::decodeProfile(engine::readWholeFile(file)).isProfile);
}

}  // namespace
