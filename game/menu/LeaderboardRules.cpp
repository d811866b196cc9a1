// The leaderboard's plain rules.
#include "game/menu/LeaderboardRules.h"

#include <limits>

#include "game/menu/NameForm.h"
#include "services/dbpath/DbPath.h"

namespace game {

// Turns database values into leaderboard entries and judges typed names, keeping no state between
// calls. readEntries() passes each child through readEntry() and drops what it refuses, so callers
// get only scores that fit a 32-bit integer. The list checks compare name keys rather than raw
// text, while keyRefusal() looks at the text as typed.
std::optional<LeaderboardEntry> readEntry(const cloud::Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto username = value.find("username");
  const auto score = value.find("score");
  if (username == value.end() || !username->is_string()) return std::nullopt;
  if (score == value.end() || !score->is_number_integer()) return std::nullopt;
  // Unsigned values are tested apart, because one above the signed 64-bit range would not survive
  // being read as std::int64_t. 2147483647 is taken and 2147483648 refused.
  if (score->is_number_unsigned()) {
    if (score->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return std::nullopt;
    }
  } else {
    const auto v = score->get<std::int64_t>();
    if (v < 0 || v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return LeaderboardEntry{username->get<std::string>(), static_cast<std::int32_t>(score->get<std::int64_t>())};
}

std::vector<LeaderboardEntry> readEntries(const cloud::DataSnapshot& snapshot) {
  std::vector<LeaderboardEntry> out;
  for (const auto& child : snapshot.children()) {
    if (auto entry = readEntry(child.value())) out.push_back(std::move(*entry));
  }
  return out;
}

// "ANA_123" gives "ANA". Without an underscore, find() returns npos and the whole text is kept.
std::string namePart(std::string_view stored) { return std::string(stored.substr(0, stored.find('_'))); }

std::string upperName(std::string_view text) {
  std::string out(text);
  for (std::size_t k = 0; k < out.size(); ++k) {
    const auto c = static_cast<unsigned char>(out[k]);
    if (c >= 'a' && c <= 'z') {
      out[k] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && k + 1 < out.size()) {
      // à..þ (except ÷) are U+00E0..U+00FE: their capitals are 0x20 lower.
      const auto next = static_cast<unsigned char>(out[k + 1]);
      // "é" is C3 A9 and becomes C3 89. The second byte is then skipped, so it is never judged as
      // a character of its own.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[k + 1] = static_cast<char>(next - 0x20);
      ++k;
    }
  }
  return out;
}

bool isLeaderboardName(std::string_view typed,
                       const std::array<std::optional<std::string>, kLeaderboardRows>& names) {
  const std::string wanted = nameKey(typed);
  for (const auto& name : names) {
    if (name && nameKey(*name) == wanted) return true;
  }
  return false;
}

bool isBannedWord(std::string_view typed, const std::vector<std::string>& words) {
  const std::string wanted = nameKey(typed);
  for (const auto& word : words) {
    if (nameKey(word) == wanted) return true;
  }
  return false;
}

std::string keyRefusal(std::string_view typed) {
  // The first reason found is returned. Empty text comes first because the search for a non-space
  // would also find nothing in it and report only spaces.
  if (typed.empty()) return "empty";
  if (typed.find_first_not_of(' ') == std::string_view::npos) return "only spaces";
  if (!normalName(typed)) return "not valid UTF-8";
  if (!hasVisible(typed)) return "nothing visible";
  if (typed.find('_') != std::string_view::npos) return "contains '_'";
  return pq::dbpath::keyProblem(typed);
}

std::vector<std::string> splitBadWords(std::string_view text) {
  std::vector<std::string> out;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.emplace_back(line);
    // Steps past the LF: "a\r\nb" gives "a" and "b". A final LF adds no extra word, but an empty
    // line in the middle gives an empty one.
    begin = end + 1;
  }
  return out;
}

}  // namespace game
