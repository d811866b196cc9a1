// The daily history and its JSON form.
#include "game/daily/DailyHistory.h"

#include <nlohmann/json.hpp>

namespace game::daily {

namespace {

// Keeps one outcome per date and game in a date-ordered map, and turns that map into JSON and
// back. Results enter through record, where the first one stays; the counts and the played dates
// are worked out from the map on each call, so there are no totals to keep in step. Writing and
// reading both leave out days without a result, and reading either accepts the whole text or
// returns an error.
constexpr int kHistoryVersion = 1;
// Indexed by the value of Mode, so the order must follow that enum. The words are also the keys in
// saved histories; renaming one would make older results for that game go unread.
constexpr std::array<std::string_view, kModes> kModeKeys = {"guess", "higherlower", "quiz"};

}  // namespace

std::string_view modeKey(Mode mode) { return kModeKeys[static_cast<std::size_t>(mode)]; }

bool DayRecord::anyPlayed() const {
  for (Outcome o : outcomes) {
    if (o != Outcome::None) return true;
  }
  return false;
}

bool DailyHistory::record(const Date& date, Mode mode, bool won) {
  // The lookup adds a blank record for a new date. Its outcome is None, so it is filled at once
  // and no blank day is left behind.
  Outcome& outcome = days_[date].outcomes[static_cast<std::size_t>(mode)];
  if (outcome != Outcome::None) return false;
  outcome = won ? Outcome::Won : Outcome::Played;
  return true;
}

std::optional<DayRecord> DailyHistory::day(const Date& date) const {
  const auto found = days_.find(date);
  if (found == days_.end()) return std::nullopt;
  return found->second;
}

PlayedDates DailyHistory::played() const {
  PlayedDates dates;
  for (const auto& [date, record] : days_) {
    if (record.anyPlayed()) dates.insert(date);
  }
  return dates;
}

int DailyHistory::gamesPlayed(Mode mode) const {
  int n = 0;
  // The comparison counts as 1 or 0, so a lost game is included here while gamesWon adds only the
  // wins.
  for (const auto& [date, record] : days_) n += record.of(mode) != Outcome::None;
  return n;
}

int DailyHistory::gamesWon(Mode mode) const {
  int n = 0;
  for (const auto& [date, record] : days_) n += record.of(mode) == Outcome::Won;
  return n;
}

std::string DailyHistory::toJson() const {
  // The ordered type keeps keys as inserted, so days are written in the map's order and games in
  // the order of Mode.
  nlohmann::ordered_json days = nlohmann::ordered_json::object();
  for (const auto& [date, record] : days_) {
    if (!record.anyPlayed()) continue;
    nlohmann::ordered_json day = nlohmann::ordered_json::object();
    for (int m = 0; m < kModes; ++m) {
      const Outcome o = record.outcomes[static_cast<std::size_t>(m)];
      if (o != Outcome::None)
        day[std::string(kModeKeys[static_cast<std::size_t>(m)])] = o == Outcome::Won ? "won" : "played";
    }
    days[formatDate(date)] = std::move(day);
  }
  nlohmann::ordered_json doc;
  doc["version"] = kHistoryVersion;
  doc["days"] = std::move(days);
  return doc.dump();
}

DailyHistory::Parsed DailyHistory::fromJson(std::string_view text) {
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // test turns into an error.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return {std::nullopt, "the daily history is not a JSON object"};
  const auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer())
    return {std::nullopt, "the daily history has no version"};
  if (version->get<long long>() != kHistoryVersion)
    return {std::nullopt, "the daily history has version " + version->dump() + ", this game reads 1"};
  const auto days = doc.find("days");
  if (days == doc.end() || !days->is_object()) return {std::nullopt, "the daily history has no days"};
  // Filled locally and handed over only at the end, so one bad day refuses the whole text instead
  // of yielding half a history.
  DailyHistory history;
  for (const auto& [key, value] : days->items()) {
    const std::optional<Date> date = parseDate(key);
    if (!date) return {std::nullopt, "the daily history has a bad date \"" + key + "\""};
    if (!value.is_object()) return {std::nullopt, "the daily history's day " + key + " is not an object"};
    DayRecord record;
    for (int m = 0; m < kModes; ++m) {
      const auto found = value.find(std::string(kModeKeys[static_cast<std::size_t>(m)]));
      if (found == value.end()) continue;
      Outcome& o = record.outcomes[static_cast<std::size_t>(m)];
      if (*found == "won") {
        o = Outcome::Won;
      } else if (*found == "played") {
        o = Outcome::Played;
      } else {
        return {std::nullopt, "the daily history's day " + key + " has a bad outcome " + found->dump()};
      }
    }
    // A day that names only unknown games would be blank. Dropping it keeps the reloaded history
    // equal to one built through record, which holds no such days.
    if (record.anyPlayed()) history.days_[*date] = record;
  }
  return {std::move(history), {}};
}

}  // namespace game::daily
