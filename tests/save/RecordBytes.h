// Hand-made record streams for the reader tests: each function returns the
// bytes of one record (or part of one), so a test can build a stream that the
// writer would never produce.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pqtest::savecodec {

// Keeps the low eight bits. The count-and-character constructor matters for zero: the result is a
// string of one zero byte, not an empty one.
inline std::string u8(int value) { return std::string(1, static_cast<char>(value)); }

// Writes four bytes, lowest first: 258 gives 02 01 00 00. Going through the unsigned type makes -1
// come out as four FF bytes.
inline std::string i32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}

// A length-prefixed string.
inline std::string lps(std::string_view text) {
  std::string out;
  auto length = static_cast<std::uint32_t>(text.size());
  // Takes seven bits at a time, low bits first, and marks every byte but the last with 0x80: a
  // length of 300 gives AC 02. The test stands at the end of the loop so that an empty text still
  // gets its one zero byte.
  do {
    const int low = length & 0x7F;
    length >>= 7;
    out += u8(length ? low | 0x80 : low);
  } while (length);
  return out + std::string(text);
}

// The default root, 1, is also the default id of profileRecord. A test that changes one must
// change the other if the root is still to be found.
inline std::string header(std::int32_t root = 1, int major = 1, int minor = 0) {
  return u8(0) + i32(root) + i32(-1) + i32(major) + i32(minor);
}
inline std::string library(std::int32_t id, std::string_view name = "Game") {
  return u8(12) + i32(id) + lps(name);
}
inline std::string str(std::int32_t id, std::string_view text) { return u8(6) + i32(id) + lps(text); }
// A reference holds only the id, so its target may come later: in stream() the profile refers to 4
// and 5 before those lists are written.
inline std::string ref(std::int32_t id) { return u8(9) + i32(id); }
inline std::string null1() { return u8(10); }
// The count must fit in one byte, as 256 would wrap to 0; nullsMany takes the larger runs.
inline std::string nulls256(int count) { return u8(13) + u8(count); }
inline std::string nullsMany(std::int32_t count) { return u8(14) + i32(count); }
inline std::string end() { return u8(11); }
// The first 8 is the record type and the second the code for a 32-bit integer, the same code
// intArray writes before its values.
inline std::string typedInt(std::int32_t value) { return u8(8) + u8(8) + i32(value); }

// The order here decides the order of both the names and the values in profileRecord. That
// function takes its own copy, so a test can drop or reorder names without touching this shared
// list.
inline const std::vector<std::string>& profileMembers() {
  static const std::vector<std::string> names = {"puntos",
                                                 "aciertosTotalesJugador",
                                                 "fallosTotalesJugador",
                                                 "highScore",
                                                 "nomUsuario",
                                                 "numPackAbiertos",
                                                 "exp",
                                                 "lMyItems",
                                                 "challengeCodes"};
  return names;
}

// The values of the profile record's members, as record bytes (ints inline).
struct ProfileValues {
  // profileRecord uses these in turn and skips the members that are not integers, so index 4 is
  // numPackAbiertos although that is the sixth member.
  std::int32_t ints[6] = {10, 20, 30, 40, 50, 60};  // puntos ... highScore, numPackAbiertos, exp
  std::string name = str(3, "Ana_dev");
  std::string items = ref(4);
  std::string codes = ref(5);
};

// The profile as a class record with member types (the form files have).
inline std::string profileRecord(const ProfileValues& v, std::int32_t id = 1, std::int32_t libraryId = 2,
                                 std::vector<std::string> names = profileMembers()) {
  std::string out = u8(5) + i32(id) + lps("Player") + i32(static_cast<std::int32_t>(names.size()));
  for (const auto& n : names) out += lps(n);
  // The record groups its parts: all type bytes, then the extra type details, the library id, and
  // only then the values. One pass over the names fills three strings, which are joined at the
  // end.
  std::string types, extra, values;
  int intIndex = 0;
  for (const auto& n : names) {
    // The type follows from the name, not the position, so a changed list of names still gives a
    // consistent record. A name not listed here becomes an integer.
    if (n == "nomUsuario") {
      types += u8(1);
      values += v.name;
    } else if (n == "lMyItems" || n == "challengeCodes") {
      types += u8(3);
      extra += lps(n == "lMyItems" ? "List`1[[System.String]]" : "List`1[[System.Int32]]");
      values += n == "lMyItems" ? v.items : v.codes;
    } else {
      types += u8(0);
      extra += u8(8);
      // The index wraps after six, so a seventh integer member gets ints[0] again instead of
      // reading past the array.
      values += i32(v.ints[intIndex++ % 6]);
    }
  }
  return out + types + extra + i32(libraryId) + values;
}

// A list record: "_items" (string or int array), "_size", "_version".
inline std::string listRecord(std::int32_t id, bool ints, const std::string& items, std::int32_t size) {
  // Only the integer array needs an extra type byte for "_items"; the next two 8s belong to
  // "_size" and "_version". `size` is written as given, so it can differ from the length of the
  // array that `items` refers to, as in a list with spare capacity.
  return u8(4) + i32(id) + lps(ints ? "List`1[[System.Int32]]" : "List`1[[System.String]]") + i32(3) +
         lps("_items") + lps("_size") + lps("_version") + u8(ints ? 7 : 6) + u8(0) + u8(0) + (ints ? u8(8) : "") +
         u8(8) + u8(8) + items + i32(size) + i32(7);
}

// `elements` is already record bytes, and `length` is not derived from it, because a single
// null-run record can fill many slots.
inline std::string stringArray(std::int32_t id, std::int32_t length, const std::string& elements) {
  return u8(17) + i32(id) + i32(length) + elements;
}

inline std::string intArray(std::int32_t id, std::initializer_list<std::int32_t> values,
                            std::int32_t length = -1) {
  // Any negative length means the number of values given; another length makes the record claim
  // more or fewer than follow.
  std::string out = u8(15) + i32(id) + i32(length < 0 ? static_cast<std::int32_t>(values.size()) : length) + u8(8);
  for (auto v : values) out += i32(v);
  return out;
}

// A whole stream in the usual order: profile, lists, arrays.
struct StreamParts {
  // The parts are tied together by ids: the profile refers to lists 4 and 5, which refer to arrays
  // 6 and 7, while 3, 8 and 9 are strings. A part that is replaced has to keep its id, or the
  // references to it lead nowhere.
  ProfileValues values;
  std::string stringList = listRecord(4, false, ref(6), 2);
  std::string intList = listRecord(5, true, ref(7), 3);
  std::string stringItems = stringArray(6, 2, str(8, "1001_3") + str(9, "2002_7_**"));
  std::string intItems = intArray(7, {1, 2, 3});
};

inline std::string stream(const StreamParts& p = {}) {
  return header() + library(2) + profileRecord(p.values) + p.stringList + p.intList + p.stringItems + p.intItems +
         end();
}

}  // namespace pqtest::savecodec
