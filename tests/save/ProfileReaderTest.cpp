// The reader against hand-made streams in every record form the reference
// serializer may use for a profile: what each one must read as.
#include <gtest/gtest.h>

#include "services/save/ProfileCodec.h"
#include "tests/save/RecordBytes.h"

namespace {

using namespace pqtest::savecodec;
using save::Profile;

Profile usualProfile() {
  Profile p;
  p.puntos = 10;
  p.aciertosTotalesJugador = 20;
  p.fallosTotalesJugador = 30;
  p.highScore = 40;
  p.nomUsuario = "Ana_dev";
  p.numPackAbiertos = 50;
  p.exp = 60;
  p.lMyItems = {"1001_3", "2002_7_**"};
  p.challengeCodes = {1, 2, 3};
  return p;
}

struct AcceptedCase {
  const char* name;
  std::string bytes;
  Profile expected;
};

std::vector<AcceptedCase> acceptedCases() {
  std::vector<AcceptedCase> cases;
  cases.push_back({"usual", stream(), usualProfile()});

  {  // Capacity beyond size, the unused tail as each kind of null record.
    StreamParts p;
    p.stringList = listRecord(4, false, ref(6), 2);
    p.stringItems = stringArray(6, 300 + 2 + 1 + 2,
                                str(8, "1001_3") + str(9, "2002_7_**") + null1() + nulls256(2) + nullsMany(300));
    p.intList = listRecord(5, true, ref(7), 1);
    p.intItems = intArray(7, {1, 99, 98, 97});
    Profile e = usualProfile();
    e.challengeCodes = {1};
    cases.push_back({"capacity beyond size", stream(p), e});
  }
  {  // Empty lists over zero-length and over spare arrays.
    StreamParts p;
    p.stringList = listRecord(4, false, ref(6), 0);
    p.stringItems = stringArray(6, 4, nulls256(4));
    p.intList = listRecord(5, true, ref(7), 0);
    p.intItems = intArray(7, {});
    Profile e = usualProfile();
    e.lMyItems.clear();
    e.challengeCodes.clear();
    cases.push_back({"empty lists", stream(p), e});
  }
  {  // Absent user name.
    StreamParts p;
    p.values.name = null1();
    Profile e = usualProfile();
    e.nomUsuario.reset();
    cases.push_back({"absent user name", stream(p), e});
  }
  {  // One string object shared by the user name and an entry.
    StreamParts p;
    p.stringItems = stringArray(6, 2, ref(3) + str(9, "2002_7_**"));
    Profile e = usualProfile();
    e.lMyItems[0] = "Ana_dev";
    cases.push_back({"shared string", stream(p), e});
  }
  {  // References backwards: the arrays come before the lists that use them.
    StreamParts p;
    std::string arrays = p.stringItems + p.intItems;
    p.stringItems.clear();
    p.intItems.clear();
    std::string bytes = header() + library(2) + profileRecord(p.values) + arrays + p.stringList + p.intList +
                        end();
    cases.push_back({"arrays before lists", bytes, usualProfile()});
  }
  {  // A profile without member types: every value is a record of its own, and
     // the library record comes just before the nested string.
    std::string record = u8(3) + i32(1) + lps("Player") + i32(9);
    for (const auto& n : profileMembers()) record += lps(n);
    record += i32(2) + typedInt(10) + typedInt(20) + typedInt(30) + typedInt(40) + library(9) + str(3, "Ana_dev") +
              typedInt(50) + typedInt(60) + ref(4) + ref(5);
    StreamParts p;
    cases.push_back(
        {"members without types",
         header() + library(2) + record + p.stringList + p.intList + p.stringItems + p.intItems + end(),
         usualProfile()});
  }
  {  // The integer list as a second object of an already described class, and an
     // extra member the profile does not know (ignored).
    std::vector<std::string> names = profileMembers();
    names.push_back("oldCodes");  // an int list
    std::string record = u8(5) + i32(1) + lps("Player") + i32(10);
    for (const auto& n : names) record += lps(n);
    record += u8(0) + u8(0) + u8(0) + u8(0) + u8(1) + u8(0) + u8(0) + u8(3) + u8(3) + u8(3);
    record += u8(8) + u8(8) + u8(8) + u8(8) + u8(8) + u8(8) + lps("List`1[[System.String]]") +
              lps("List`1[[System.Int32]]") + lps("List`1[[System.Int32]]") + i32(2);
    record += i32(10) + i32(20) + i32(30) + i32(40) + str(3, "Ana_dev") + i32(50) + i32(60) + ref(4) + ref(5) +
              ref(10);
    std::string oldList = listRecord(10, true, ref(11), 1);
    std::string codesById = u8(1) + i32(5) + i32(10) + ref(7) + i32(3) + i32(0);
    StreamParts p;
    cases.push_back({"class record by id",
                     header() + library(2) + record + oldList + p.stringList + codesById + intArray(11, {42}) +
                         p.stringItems + p.intItems + end(),
                     usualProfile()});
  }
  {  // The entries in an object array instead of a string array.
    StreamParts p;
    p.stringItems = u8(16) + i32(6) + i32(3) + str(8, "1001_3") + str(9, "2002_7_**") + null1();
    cases.push_back({"object array", stream(p), usualProfile()});
  }
  {  // Null entries in use (a list that had null added to it) are kept in their
     // places: one alone, a run, one last; the spare tail stays out.
    StreamParts p;
    p.stringList = listRecord(4, false, ref(6), 6);
    p.stringItems =
        stringArray(6, 8, str(8, "1001_3") + null1() + nulls256(2) + str(9, "2002_7_**") + nullsMany(3));
    Profile e = usualProfile();
    const std::string absent(save::kAbsentEntry);
    e.lMyItems = {"1001_3", absent, absent, absent, "2002_7_**", absent};
    cases.push_back({"null entries in use", stream(p), e});
  }
  {  // A null list reads as an empty one.
    StreamParts p;
    p.values.codes = null1();
    p.intList.clear();
    p.intItems.clear();
    Profile e = usualProfile();
    e.challengeCodes.clear();
    cases.push_back({"null list", stream(p), e});
  }
  return cases;
}

TEST(ProfileReader, ReadsEveryRecordForm) {
  for (const auto& c : acceptedCases()) {
    SCOPED_TRACE(c.name);
    save::Decoded d;
    ASSERT_NO_THROW(d = save::decodeProfile(c.bytes));
    EXPECT_TRUE(d.isProfile);
    EXPECT_EQ(d.profile, c.expected);
  }
}

TEST(ProfileReader, RootThatIsNoProfileIsReportedAsSuch) {
  const std::string stringRoot = header(1) + str(1, "hello") + end();
  EXPECT_FALSE(save::decodeProfile(stringRoot).isProfile);

  const std::string listRoot = header(4) + listRecord(4, true, ref(7), 1) + intArray(7, {5}) + end();
  EXPECT_FALSE(save::decodeProfile(listRoot).isProfile);
}

}  // namespace
