// The profile as one JSON object, the nine fields in their declared order, for
// the save-file tool.
#pragma once

#include <string>
#include <string_view>

#include "services/save/ProfileCodec.h"

namespace save {

// One line of JSON; an absent collection entry (kAbsentEntry) is null.
std::string profileToJson(const Profile& profile);

// Parses what profileToJson writes: an object with exactly the nine keys, each of
// its type (32-bit integers, a string or null, a list of strings and nulls, a
// list of 32-bit integers). Throws std::invalid_argument saying what is wrong.
Profile profileFromJson(std::string_view json);

}  // namespace save
