// The reader against broken and hostile streams: each must fail with a clear
// FormatError (never a crash, never a huge allocation), and the message must
// say what is wrong.
#include <gtest/gtest.h>

#include "services/save/FormatError.h"
#include "services/save/ProfileCodec.h"
#include "tests/save/RecordBytes.h"

namespace {

using namespace pqtest::savecodec;

// Each case pairs a stream with the text its error must contain. The table test decodes every case
// and looks for that text in the FormatError, so a stream refused for some other reason still
// fails the test. Two further tests cut a good stream at every length and give a null run of the
// largest 32-bit count.
struct MalformedCase {
  const char* name;
  std::string bytes;
  const char* error;  // a part of the expected message
};

// Each layer opens a class record and leaves its single member to the next layer. The ids differ
// so that no duplicate id is reported first, and the one null at the end completes all the layers.
std::string nestedClasses(int depth) {
  // A class whose one member is an inline class, `depth` times over.
  std::string out;
  for (int i = 0; i < depth; ++i) {
    out += u8(4) + i32(100 + i) + lps("Box") + i32(1) + lps("inner") + u8(2);
  }
  return out + null1();
}

// Most cases change one part of the default StreamParts. The ids to know there are 1 for the
// profile, 3 for the user name, 4 and 5 for the string and integer lists, and 6 and 7 for their
// arrays.
std::vector<MalformedCase> malformedCases() {
  std::vector<MalformedCase> cases;
  const std::string good = stream();
  cases.push_back({"empty file", "", "truncated stream"});
  cases.push_back({"no header", end(), "does not start with a header"});
  cases.push_back({"wrong version", header(1, 2, 0) + str(1, "x") + end(), "unsupported stream version 2.0"});
  cases.push_back({"no message end", good.substr(0, good.size() - 1), "truncated stream"});
  cases.push_back({"trailing garbage", good + "xyz", "3 trailing bytes after the message end"});
  cases.push_back({"unknown record type", header() + u8(99) + end(), "unknown record type 99"});
  cases.push_back(
      {"unsupported array record", header() + u8(7) + i32(1) + end(), "unsupported record BinaryArray"});
  cases.push_back({"root never defined", header(42) + str(1, "x") + end(), "root object id 42"});
  {
    StreamParts p;
    // References may point forward, as the lists do to their arrays, so an unknown id can be
    // judged only once the whole stream has been read.
    p.values.codes = ref(77);
    cases.push_back({"dangling reference", stream(p), "object id 77, which the stream never defines"});
  }
  {
    StreamParts p;
    p.stringList = listRecord(4, false, ref(4), 0);
    cases.push_back({"list whose items are itself", stream(p), "reference cycle"});
  }
  {
    StreamParts p;
    p.values.items = ref(1);
    cases.push_back({"list that is the profile", stream(p), "reference cycle"});
  }
  {
    StreamParts p;
    // Id 6 already belongs to the string array. This also leaves id 7 undefined, yet the duplicate
    // is the error expected.
    p.intItems = intArray(6, {1, 2, 3});
    cases.push_back({"duplicate object id", stream(p), "object id 6 defined twice"});
  }
  {
    StreamParts p;
    // The prefix holds seven bits per byte, low bits first: 0x68 + (0x07 << 7) = 104 + 896 = 1000.
    p.values.name = u8(6) + i32(3) + u8(0xE8) + u8(0x07) + "short";  // 1000 bytes announced
    cases.push_back({"string longer than the file", stream(p), "a string needs 1000 bytes"});
  }
  {
    StreamParts p;
    // Every 0x80 says that another byte follows, so the length has not ended after the five bytes
    // a 32-bit number can need.
    p.values.name = u8(6) + i32(3) + std::string(6, '\x80');
    cases.push_back({"length prefix of six bytes", stream(p), "longer than five bytes"});
  }
  {
    StreamParts p;
    // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte. The space after it also
    // ends the hex escape.
    p.values.name = str(3, "bad \xC3\x28 text");
    cases.push_back({"invalid UTF-8", stream(p), "not valid UTF-8"});
  }
  {
    StreamParts p;
    // 2^30 integers take 2^32 bytes, a product that wraps to 0 in 32 bits, so the check against
    // the remaining bytes must not be computed in that width. Only one integer follows.
    p.intItems = u8(15) + i32(7) + i32(1 << 30) + u8(8) + i32(1);
    cases.push_back({"primitive array longer than the file", stream(p), "does not fit"});
  }
  {
    StreamParts p;
    p.stringItems = stringArray(6, -1, "");
    cases.push_back({"negative array length", stream(p), "negative array length"});
  }
  cases.push_back({"member count larger than the file",
                   header() + u8(4) + i32(1) + lps("Box") + i32(1 << 29) + end(), "member count"});
  {
    StreamParts p;
    // One string and five nulls make six entries for two places.
    p.stringItems = stringArray(6, 2, str(8, "a") + nullsMany(5));
    cases.push_back({"null run past the array end", stream(p), "passes the end"});
  }
  {
    StreamParts p;
    // A run of 0 would fill no place in the array, so it is refused instead of being skipped.
    p.stringItems = stringArray(6, 2, str(8, "a") + nulls256(0));
    cases.push_back({"empty null run", stream(p), "null run of 0"});
  }
  {
    StreamParts p;
    p.intList = listRecord(5, true, ref(7), 4);
    cases.push_back({"size beyond capacity", stream(p), "size 4 is outside its array of length 3"});
  }
  {
    StreamParts p;
    p.stringList = listRecord(4, false, ref(6), -1);
    cases.push_back({"negative size", stream(p), "size -1"});
  }
  {
    StreamParts p;
    // One string and length - 1 nulls: kMaxAbsentEntries + 1 nulls in use, just one over the
    // limit.
    const std::int32_t length = save::kMaxAbsentEntries + 2;
    p.stringList = listRecord(4, false, ref(6), length);
    p.stringItems = stringArray(6, length, str(8, "a") + nullsMany(length - 1));
    cases.push_back({"null entries in use beyond the limit", stream(p), "null entries in use, more than 1048576"});
  }
  {
    StreamParts p;
    p.stringItems = stringArray(6, 2, str(8, "a") + ref(7));
    cases.push_back({"entry that is no string", stream(p), "lMyItems entry 1 is not a string"});
  }
  {
    StreamParts p;
    // Both sizes are 0, so no entry would be read; the kind of array must be checked even for an
    // empty list.
    p.stringList = listRecord(4, false, ref(7), 0);
    p.intList = listRecord(5, true, ref(6), 0);
    cases.push_back({"arrays swapped", stream(p), "not a string array"});
  }
  {
    std::vector<std::string> names = profileMembers();
    names.erase(names.begin() + 6);  // "exp"
    cases.push_back({"missing member",
                     header() + library(2) + profileRecord({}, 1, 2, names) + StreamParts{}.stringList +
                         StreamParts{}.intList + StreamParts{}.stringItems + StreamParts{}.intItems + end(),
                     "has no member 'exp'"});
  }
  {
    std::vector<std::string> names = profileMembers();
    // The stream ends right after this record, with its lists undefined, so the repeated name has
    // to be reported ahead of the dangling references.
    names[2] = "puntos";
    cases.push_back({"member named twice", header() + library(2) + profileRecord({}, 1, 2, names) + end(),
                     "member name 'puntos' appears twice"});
  }
  {
    StreamParts p;
    p.values.name = typedInt(5);
    cases.push_back({"user name that is a number", stream(p), "nomUsuario is not a string"});
  }
  {
    // "puntos" as a typed member of another primitive type (64-bit).
    std::string record = u8(3) + i32(1) + lps("Player") + i32(9);
    for (const auto& n : profileMembers()) record += lps(n);
    // After the library id comes a typed primitive of type 9, its 64-bit value 10 given as a low
    // and a high half. The eight nulls below fill the remaining members.
    record += i32(2) + u8(8) + u8(9) + i32(10) + i32(0);
    for (int i = 0; i < 8; ++i) record += null1();
    cases.push_back({"member of the wrong primitive type", header() + library(2) + record + end(),
                     "member 'puntos' is not a 32-bit integer"});
  }
  cases.push_back({"class record by an unknown id", header() + u8(1) + i32(1) + i32(55) + end(),
                   "class id 55, which no earlier record describes"});
  cases.push_back({"class record of an unknown library", header() + profileRecord({}, 1, 33) + end(),
                   "library id 33, which is not defined before it"});
  cases.push_back({"invalid primitive type", header() + u8(15) + i32(1) + i32(1) + u8(4) + i32(0) + end(),
                   "invalid primitive type 4"});
  cases.push_back({"invalid member type",
                   header() + u8(4) + i32(1) + lps("Box") + i32(1) + lps("a") + u8(9) + end(),
                   "invalid member type 9"});
  // A single null is a valid member value, but a run stands for several array places and has no
  // meaning for one member.
  cases.push_back({"null run outside an array",
                   header() + u8(4) + i32(1) + lps("Box") + i32(1) + lps("a") + u8(2) + nulls256(3) + end(),
                   "unexpected ObjectNullMultiple256 record inside an object"});
  cases.push_back({"reference between objects", header() + ref(1) + end(),
                   "unexpected MemberReference record between objects"});
  // The layers take ids 100 to 139, so the header names the outermost as root; 40 layers pass the
  // limit of 32.
  cases.push_back({"records nested too deep", header(100) + nestedClasses(40) + end(), "nested more than 32"});
  return cases;
}

// Only FormatError is caught, so an exception of another type fails the test. The checks do not
// stop the loop, and the remaining cases still run.
TEST(MalformedStream, EachFailsWithItsError) {
  for (const auto& c : malformedCases()) {
    SCOPED_TRACE(c.name);
    try {
      save::decodeProfile(c.bytes);
      ADD_FAILURE() << "read without an error";
    } catch (const save::FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

// The whole stream must decode first, or the failures of its prefixes would prove nothing. The
// longest prefix lacks just the last byte, so the reader has to insist on the end record.
TEST(MalformedStream, EveryTruncationOfAGoodFileFails) {
  const std::string good = stream();
  ASSERT_NO_THROW(save::decodeProfile(good));
  for (std::size_t length = 0; length < good.size(); ++length) {
    EXPECT_THROW(save::decodeProfile(good.substr(0, length)), save::FormatError) << "length " << length;
  }
}

TEST(MalformedStream, HugeNullRunDoesNotAllocateByItsLength) {
  // A string array of 2^31 - 1 elements, all null through one record: read in
  // constant memory (a list in use of that size is refused by its null entries).
  StreamParts p;
  // With size 0 the whole array is spare capacity, and the list must read as empty.
  p.stringList = listRecord(4, false, ref(6), 0);
  p.stringItems = stringArray(6, 0x7FFFFFFF, nullsMany(0x7FFFFFFF));
  EXPECT_TRUE(save::decodeProfile(stream(p)).profile.lMyItems.empty());
  // The same array, now wholly in use: its 2^31 - 1 nulls would each need an entry, far beyond
  // kMaxAbsentEntries.
  p.stringList = listRecord(4, false, ref(6), 0x7FFFFFFF);
  EXPECT_THROW(save::decodeProfile(stream(p)), save::FormatError);
}

}  // namespace
