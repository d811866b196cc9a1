// The files the game ships with, as the tool builds them: the player database
// "players_21.csv", the six quiz rosters and the three sprite manifests. Both the
// generator and the importer fill a Database and write it with writeDatabase.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pqdb {

// The six face ratings in file order: pace, shooting, passing, dribbling,
// defending, physical; or diving, handling, kicking, reflexes, speed, positioning.
using Ratings = std::array<int, 6>;

// One line of "players_21.csv". Text is UTF-8 and may hold no comma and no
// control character (line feed, carriage return, NUL ...).
struct PlayerRow {
  std::string playerId;               // column 0
  std::string photo;                  // 1: photo sprite name
  std::string name;                   // 2: name on the card
  std::string fullName;               // 3 (not read by the game)
  std::string nationality;            // 4: also the flag sprite name
  std::string club;                   // 5: also the crest sprite name
  std::string league;                 // 6 (not read by the game)
  int age = 0;                        // 7 (not read by the game)
  int overall = 0;                    // 8
  std::string positions;              // 9: positions joined by "."; the first is the card's
  int reputation = 1;                 // 10
  std::optional<Ratings> outfield;    // 11-16, empty columns when absent
  std::optional<Ratings> goalkeeper;  // 17-22, empty columns when absent
  std::string cardType;               // 23: "Rare", "Non-Rare" or a special edition

  bool isGoalkeeper() const;
  bool isOrdinary() const { return cardType == "Rare" || cardType == "Non-Rare"; }
};

extern const std::string_view kHeaderLine;

// What in a field our layout cannot hold (a comma, a line feed, a carriage
// return, a NUL byte, another control character, bytes that are not UTF-8), or
// an empty string when it can hold it.
std::string_view unholdableCharacter(std::string_view field);

std::string formatRow(const PlayerRow& row);

// The quiz leagues, in challenge-number order, with the roster file of each.
struct QuizLeague {
  std::string_view rosterField;  // the roster's name in the quiz screen
  std::string_view country;
};
extern const std::array<QuizLeague, 6> kQuizLeagues;
constexpr std::size_t kRosterSize = 32;
constexpr std::size_t kMaxRosterRow = 12;  // letters per answer row of a roster name

// The answer a quiz roster spells for a card name: upper-case A-Z with accents
// folded, initials ("L.") dropped, and one "_" where the answer breaks into two
// rows (before the second word; further words follow it directly). No value when
// nothing is left or a row is longer than kMaxRosterRow.
std::optional<std::string> rosterName(std::string_view cardName);

// 32 roster entries "NAME.id" for the ordinary cards whose league is `league`:
// the best rated first (file order among equal ratings), one entry per id,
// passing over names rosterName cannot spell. Fewer when the league has fewer.
std::vector<std::string> pickRoster(const std::vector<PlayerRow>& rows, std::string_view league);

struct Database {
  std::vector<PlayerRow> rows;
  std::array<std::vector<std::string>, 6> rosters;  // by challenge number
};

// Writes DIR/players_21.csv, DIR/quiz/<roster>.txt and DIR/sprites/{crests,flags,photos}.txt.
// Returns an error text, or nothing on success.
std::optional<std::string> writeDatabase(const Database& database, const std::filesystem::path& dir);

// The sprite names the database needs, sorted by their bytes, each once.
std::vector<std::string> crestNames(const std::vector<PlayerRow>& rows);
std::vector<std::string> flagNames(const std::vector<PlayerRow>& rows);
std::vector<std::string> photoNames(const std::vector<PlayerRow>& rows);

// Reads a sprite manifest (one name a line). No value when the file cannot be
// read (missing, a directory, larger than the whole-file read limit); `why`, when
// given, receives the reason.
std::optional<std::vector<std::string>> readManifest(const std::filesystem::path& file,
                                                     std::string* why = nullptr);

}  // namespace pqdb
