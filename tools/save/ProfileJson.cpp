// JSON of the profile through nlohmann::json, keeping the declared field order.
#include "tools/save/ProfileJson.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace save {

namespace {

using nlohmann::ordered_json;


[[noreturn]] void fail(const std::string& what) { throw std::invalid_argument(what); }

// Reads one integer and names it as `what` in the error. A number written as 1.0 or 1e3 is parsed
// as floating point and refused, even though its value is whole.
std::int32_t toInt32(const ordered_json& value, const std::string& what) {
  if (!value.is_number_integer()) fail(what + " must be an integer");
  // The parser stores non-negative integers as unsigned, so these are compared as unsigned first.
  // Read as int64_t, 18446744073709551615 would become -1 and slip through the range check below.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      fail(what + " is outside the 32-bit range");
    }
    return static_cast<std::int32_t>(value.get<std::uint64_t>());
  }
  const auto v = value.get<std::int64_t>();
  // Both limits are included: -2147483648 is accepted, -2147483649 is not.
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
    fail(what + " is outside the 32-bit range");
  }
  return static_cast<std::int32_t>(v);
}

}  // namespace

// ordered_json keeps insertion order, so the order of these assignments is the order of the keys
// in the output.
std::string profileToJson(const Profile& p) {
  ordered_json j;
  j["puntos"] = p.puntos;
  j["aciertosTotalesJugador"] = p.aciertosTotalesJugador;
  j["fallosTotalesJugador"] = p.fallosTotalesJugador;
  j["highScore"] = p.highScore;
  // A missing name becomes null and an empty one "", so the two stay distinct when read back.
  j["nomUsuario"] = p.nomUsuario ? ordered_json(*p.nomUsuario) : ordered_json(nullptr);
  j["numPackAbiertos"] = p.numPackAbiertos;
  j["exp"] = p.exp;
  ordered_json items = ordered_json::array();
  for (const auto& item : p.lMyItems) {
    // The marker is not valid UTF-8 and dump() throws on such strings, so it has to be turned into
    // null here.
    items.push_back(item == kAbsentEntry ? ordered_json(nullptr) : ordered_json(item));
  }
  j["lMyItems"] = std::move(items);
  j["challengeCodes"] = p.challengeCodes;
  return j.dump();
}

// Checks run from the outside in: syntax, object, key set, then each value. The first failure
// throws, so no partly filled profile is returned.
Profile profileFromJson(std::string_view text) {
  ordered_json j;
  try {
    j = ordered_json::parse(text);
  } catch (const ordered_json::parse_error& e) {
    fail(std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object()) fail("the profile must be a JSON object");
  // Refusing unknown keys means a misspelt one is reported instead of its value being silently
  // dropped.
  for (const auto& [key, value] : j.items()) {
    if (std::find(std::begin(save::kProfileMembers), std::end(save::kProfileMembers), key) ==
        std::end(save::kProfileMembers)) {
      fail("unknown key \"" + key + "\"");
    }
  }
  // Must come before the reads below: operator[] on a non-const object inserts a null for an
  // absent key, which for nomUsuario would pass as a valid value.
  for (std::string_view key : save::kProfileMembers) {
    if (!j.contains(key)) fail("missing key \"" + std::string(key) + "\"");
  }

  Profile p;
  p.puntos = toInt32(j["puntos"], "puntos");
  p.aciertosTotalesJugador = toInt32(j["aciertosTotalesJugador"], "aciertosTotalesJugador");
  p.fallosTotalesJugador = toInt32(j["fallosTotalesJugador"], "fallosTotalesJugador");
  p.highScore = toInt32(j["highScore"], "highScore");
  const auto& name = j["nomUsuario"];
  if (name.is_string()) {
    p.nomUsuario = name.get<std::string>();
  } else if (!name.is_null()) {
    fail("nomUsuario must be a string or null");
  }
  p.numPackAbiertos = toInt32(j["numPackAbiertos"], "numPackAbiertos");
  p.exp = toInt32(j["exp"], "exp");
  const auto& items = j["lMyItems"];
  if (!items.is_array()) fail("lMyItems must be a list of strings and nulls");
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].is_null()) {
      p.lMyItems.emplace_back(kAbsentEntry);  // a JSON text is valid UTF-8, so never the marker itself
    } else if (items[i].is_string()) {
      p.lMyItems.push_back(items[i].get<std::string>());
    } else {
      fail("lMyItems[" + std::to_string(i) + "] must be a string or null");
    }
  }
  // Counted once the list is complete; exactly kMaxAbsentEntries nulls are still accepted.
  if (std::count(p.lMyItems.begin(), p.lMyItems.end(), kAbsentEntry) > kMaxAbsentEntries) {
    fail("lMyItems has more than " + std::to_string(kMaxAbsentEntries) + " null entries");
  }
  const auto& codes = j["challengeCodes"];
  if (!codes.is_array()) fail("challengeCodes must be a list of integers");
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // toInt32 would refuse null too, but only as not being an integer; this message gives the
    // reason. Positions in messages count from 0.
    if (codes[i].is_null()) {
      fail("challengeCodes[" + std::to_string(i) + "] is null: a list of 32-bit integers has no null entries");
    }
    p.challengeCodes.push_back(toInt32(codes[i], "challengeCodes[" + std::to_string(i) + "]"));
  }
  return p;
}

}  // namespace save
