// The save file's profile: its nine fields, read from and written to the record
// stream (the profile class record, its user-name string, its two lists and
// their backing arrays).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace save {

// A string-list entry that the file holds as a null record (the platform's lists
// may hold null). A lone 0xFF byte is never valid UTF-8, and the reader refuses
// strings that are not, so no entry read from a file can equal it. Kept in its
// place, it is written back as a null record.
inline constexpr std::string_view kAbsentEntry = "\xFF";

// At most this many null entries in use in a list: a null run of a few bytes
// stands for any number of them.
inline constexpr std::int32_t kMaxAbsentEntries = 1 << 20;

struct Profile {
  std::int32_t puntos = 0;
  std::int32_t aciertosTotalesJugador = 0;
  std::int32_t fallosTotalesJugador = 0;
  std::int32_t highScore = 0;
  std::optional<std::string> nomUsuario;
  std::int32_t numPackAbiertos = 0;
  std::int32_t exp = 0;
  std::vector<std::string> lMyItems;  // an absent entry is kAbsentEntry
  std::vector<std::int32_t> challengeCodes;

  friend bool operator==(const Profile&, const Profile&) = default;
};

// What a readable stream held at its root.
struct Decoded {
  bool isProfile = false;  // false: the root is a string, an array or a system class
  Profile profile;
};

// Reads a save file's bytes. Members are taken by name; the lists are the
// first "_size" elements of their "_items" (a null string entry as
// kAbsentEntry). Throws FormatError for a stream
// that is malformed or a profile whose members are missing or of the wrong kind.
Decoded decodeProfile(std::string_view bytes);

// The bytes of a save file holding `profile`; every list is written with its
// capacity equal to its size, each run of kAbsentEntry entries as null records.
std::string encodeProfile(const Profile& profile);

// The library and class names written into new files.
inline constexpr std::string_view kLibraryName =
    "PitchQuiz, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kProfileClassName = "Player";
// The profile's members, in the order the record lists them.
inline constexpr std::string_view kProfileMembers[] = {"puntos",
                                                       "aciertosTotalesJugador",
                                                       "fallosTotalesJugador",
                                                       "highScore",
                                                       "nomUsuario",
                                                       "numPackAbiertos",
                                                       "exp",
                                                       "lMyItems",
                                                       "challengeCodes"};

}  // namespace save
