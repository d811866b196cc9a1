// The writer: what it writes reads back the same, with the record layout and
// string length prefixes that files already stored have.
#include <gtest/gtest.h>

#include <random>

#include "services/save/ProfileCodec.h"
#include "tests/save/RecordBytes.h"

namespace {

using save::Profile;

// Four profiles go through the same encode and decode: one left at its defaults, one with edge
// values, one large, and one with absent entries.
TEST(ProfileWriter, RoundTripsProfiles) {
  std::vector<Profile> profiles(3);
  profiles[1].puntos = -5;  // the codec stores what it is given; clamping is the game's
  profiles[1].nomUsuario = "";
  profiles[1].lMyItems = {"", "1_2"};
  // Both ends of the signed range are here, so a slip in the width or sign of the four stored
  // bytes shows up on reading back.
  profiles[1].challengeCodes = {std::numeric_limits<std::int32_t>::min(), -1, 0,
                                std::numeric_limits<std::int32_t>::max()};
  // A fixed seed gives the same entries on each run, so a failure can be repeated.
  std::mt19937 random(7);
  Profile& big = profiles[2];
  big.puntos = 123456;
  big.exp = 99;
  // The name takes 16 bytes in UTF-8 for 12 characters, so a length prefix that counted characters
  // would cut it short.
  big.nomUsuario = "Jörg_📱device";
  for (int i = 0; i < 3000; ++i) {
    big.lMyItems.push_back(std::to_string(random() % 300000) + "_" + std::to_string(i % 11) +
                           (i % 4 == 0 ? "_**" : ""));
  }
  for (int i = 0; i < 200; ++i) big.challengeCodes.push_back(static_cast<std::int32_t>(random()));

  // Absent entries: alone, in runs of each null record's size, first and last.
  const std::string absent(save::kAbsentEntry);
  // Adding a fourth element may move the vector's storage, so the reference `big` must not be used
  // from here on.
  Profile& gaps = profiles.emplace_back();
  // A count of 255 is the largest that fits the one-byte null record, and 256 needs the four-byte
  // one. The real entry after each run keeps neighbouring runs from merging into one.
  for (int run : {1, 2, 255, 256, 1000}) {
    gaps.lMyItems.insert(gaps.lMyItems.end(), static_cast<std::size_t>(run), absent);
    gaps.lMyItems.push_back(std::to_string(run) + "_1");
  }
  gaps.lMyItems.push_back(absent);

  for (const auto& p : profiles) {
    const save::Decoded back = save::decodeProfile(save::encodeProfile(p));
    EXPECT_TRUE(back.isProfile);
    EXPECT_EQ(back.profile, p);
  }
}

TEST(ProfileWriter, StringLengthPrefixesAtTheirBoundaries) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  // Each prefix byte carries seven bits, low bits first, with the top bit set while more follow:
  // 128 is 0x80 0x01, and 16384 is the first length that needs three bytes.
  const Case cases[] = {{127, "\x7F"},
                        {128, "\x80\x01"},
                        {16383, "\xFF\x7F"},
                        {16384, std::string("\x80\x80\x01", 3)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    Profile p;
    p.nomUsuario = std::string(c.length, 'n');
    p.lMyItems = {std::string(c.length, 'i')};
    const std::string bytes = save::encodeProfile(p);
    // The prefix is searched together with its text, as its bytes alone could occur elsewhere.
    // Different letters keep the name and the item from matching each other.
    EXPECT_NE(bytes.find(c.prefix + std::string(c.length, 'n')), std::string::npos);
    EXPECT_NE(bytes.find(c.prefix + std::string(c.length, 'i')), std::string::npos);
    EXPECT_EQ(save::decodeProfile(bytes).profile, p);
  }
}

TEST(ProfileWriter, WritesTheRecordsInTheFileOrder) {
  Profile p;
  p.nomUsuario = "Ana";
  p.lMyItems = {"7_1"};
  p.challengeCodes = {4, 5};
  const std::string bytes = save::encodeProfile(p);
  using namespace pqtest::savecodec;
  const std::string kStringList = "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
                                  "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
  const std::string kInt32List = "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
                                 "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
  // The profile record, its user name inline, then the lists and arrays in order.
  const std::size_t profile = bytes.find(u8(5) + i32(1) + lps("Player"));
  const std::size_t name = bytes.find(str(3, "Ana"));
  const std::size_t stringList = bytes.find(u8(4) + i32(4) + lps(kStringList));
  const std::size_t intList = bytes.find(u8(4) + i32(5) + lps(kInt32List));
  const std::size_t strings = bytes.find(stringArray(6, 1, str(8, "7_1")));
  const std::size_t ints = bytes.find(intArray(7, {4, 5}));
  // The header is one type byte and four 4-byte integers, 17 bytes in all, so index 17 is the type
  // byte of the next record.
  EXPECT_EQ(bytes.substr(0, 17), header());
  EXPECT_EQ(bytes[17], 12);  // the library record
  // A failed find gives npos, the largest value, which is less than nothing. The chain therefore
  // catches any missing record but the last, which needs the check of its own below.
  EXPECT_LT(profile, name);
  EXPECT_LT(name, stringList);
  EXPECT_LT(stringList, intList);
  EXPECT_LT(intList, strings);
  EXPECT_LT(strings, ints);
  EXPECT_NE(ints, std::string::npos);
  EXPECT_EQ(bytes.back(), 11);  // the message end
}

}  // namespace
