// The daily history: per local date and per daily game, whether it was played
// and won. A small record with a JSON codec, to be kept beside the counters:
//   {"version": 1, "days": {"2026-12-26": {"guess": "won", "higherlower": "played"}}}
// A game not played that day has no key.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/daily/DailyDate.h"
#include "game/daily/DailyStreak.h"

namespace game::daily {

enum class Mode { Guess = 0, HigherLower = 1, Quiz = 2 };
inline constexpr int kModes = 3;
// The JSON keys: "guess", "higherlower", "quiz".
std::string_view modeKey(Mode mode);

enum class Outcome { None, Played, Won };

struct DayRecord {
  std::array<Outcome, kModes> outcomes{};  // by Mode
  Outcome of(Mode mode) const { return outcomes[static_cast<std::size_t>(mode)]; }
  bool anyPlayed() const;
  friend bool operator==(const DayRecord&, const DayRecord&) = default;
};

class DailyHistory {
 public:
  // The day's one counted attempt: the first result of a game on a date stays.
  // Returns false when that game already has a result on that date.
  bool record(const Date& date, Mode mode, bool won);
  std::optional<DayRecord> day(const Date& date) const;
  // The dates on which any daily game was played.
  PlayedDates played() const;
  int gamesPlayed(Mode mode) const;
  int gamesWon(Mode mode) const;

  std::string toJson() const;
  // The history a text holds; an error text when it is not such a history
  // (bad JSON, a bad date, an unknown outcome, a newer version). Keys of
  // unknown games are ignored.
  struct Parsed;
  static Parsed fromJson(std::string_view text);

  friend bool operator==(const DailyHistory&, const DailyHistory&) = default;

 private:
  std::map<Date, DayRecord, DateOrder> days_;
};

struct DailyHistory::Parsed {
  std::optional<DailyHistory> history;
  std::string error;
};

}  // namespace game::daily
