// The importer of the public dataset layout. Rules, in the order they apply to a
// record:
// - a record whose field count differs from the header's is left out;
// - sofifa_id must be a decimal number, short_name must not be empty, overall and
//   international_reputation must be integers;
// - player_positions "RW, ST, CF" becomes "RW.ST.CF" (the card shows the first);
// - a player without a club gets the club "Free Agent";
// - the rating block the game reads (goalkeeper ratings when the first position is
//   GK, outfield ratings otherwise) must be complete; when it is empty it is made
//   from the detailed attributes (see deriveBlock), the other block is written
//   when complete and left empty otherwise;
// - "Rare" when international_reputation is 2 or more or real_face is "Yes",
//   otherwise "Non-Rare";
// - a blank short_name (white space only) leaves the record out;
// - a text our layout cannot hold (a comma, a line break, a NUL or other control
//   byte, bytes that are not UTF-8) leaves the record out.
// Every record left out is reported with its line.
#include "tools/db/Importer.h"

#include <charconv>
#include <unordered_map>

#include "services/csv/Text.h"
#include "tools/db/CsvRecords.h"

namespace pqdb {

const std::array<std::string_view, 6> kPublicQuizLeagues = {
    "English Premier League", "Spain Primera Division",        "Italian Serie A",
    "German 1. Bundesliga",   "Campeonato Brasileiro Série A", "French Ligue 1",
};

namespace {

constexpr std::string_view kRequired[] = {"sofifa_id",   "short_name",       "long_name",
                                          "nationality", "club_name",        "league_name",
                                          "overall",     "player_positions", "international_reputation",
                                          "pace",        "shooting",         "passing",
                                          "dribbling",   "defending",        "physic",
                                          "gk_diving",   "gk_handling",      "gk_kicking",
                                          "gk_reflexes", "gk_speed",         "gk_positioning"};
constexpr std::string_view kOutfieldColumns[] = {"pace",      "shooting",  "passing",
                                                 "dribbling", "defending", "physic"};
constexpr std::string_view kGoalkeeperColumns[] = {"gk_diving",   "gk_handling", "gk_kicking",
                                                   "gk_reflexes", "gk_speed",    "gk_positioning"};

// The detailed attributes each face rating is made from when its block is empty:
// the rounded mean of those present.
struct Derivation {
  std::vector<std::string_view> columns;
};
const Derivation kOutfieldDerivation[] = {
    {{"movement_acceleration", "movement_sprint_speed"}},
    {{"attacking_finishing", "power_shot_power", "power_long_shots", "mentality_positioning", "attacking_volleys",
      "mentality_penalties"}},
    {{"attacking_short_passing", "skill_long_passing", "mentality_vision", "attacking_crossing",
      "skill_fk_accuracy", "skill_curve"}},
    {{"skill_dribbling", "skill_ball_control", "movement_agility", "movement_balance", "movement_reactions"}},
    {{"defending_standing_tackle", "defending_sliding_tackle", "mentality_interceptions", "defending_marking",
      "attacking_heading_accuracy"}},
    {{"power_stamina", "power_strength", "mentality_aggression", "power_jumping"}},
};
const Derivation kGoalkeeperDerivation[] = {
    {{"goalkeeping_diving"}},
    {{"goalkeeping_handling"}},
    {{"goalkeeping_kicking"}},
    {{"goalkeeping_reflexes"}},
    {{"movement_acceleration", "movement_sprint_speed"}},
    {{"goalkeeping_positioning"}},
};

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<int> integer(std::string_view text) {
  text = trim(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

class Record {
 public:
  Record(const std::unordered_map<std::string, std::size_t>& columns, const std::vector<std::string>& fields)
      : columns_(columns), fields_(fields) {}

  bool has(std::string_view column) const { return columns_.contains(std::string(column)); }
  const std::string& operator[](std::string_view column) const {
    static const std::string none;
    const auto found = columns_.find(std::string(column));
    return found == columns_.end() ? none : fields_[found->second];
  }

 private:
  const std::unordered_map<std::string, std::size_t>& columns_;
  const std::vector<std::string>& fields_;
};

std::optional<Ratings> block(const Record& record, const std::string_view (&columns)[6]) {
  Ratings ratings{};
  for (std::size_t i = 0; i < 6; ++i) {
    const std::optional<int> value = integer(record[columns[i]]);
    if (!value) return std::nullopt;
    ratings[i] = *value;
  }
  return ratings;
}

std::optional<Ratings> deriveBlock(const Record& record, const Derivation (&derivation)[6]) {
  Ratings ratings{};
  for (std::size_t i = 0; i < 6; ++i) {
    int sum = 0;
    int count = 0;
    for (std::string_view column : derivation[i].columns) {
      if (const std::optional<int> value = integer(record[column])) {
        sum += *value;
        ++count;
      }
    }
    if (count == 0) return std::nullopt;
    ratings[i] = (2 * sum + count) / (2 * count);
  }
  return ratings;
}

std::string joinPositions(std::string_view listed) {
  std::string joined;
  std::size_t at = 0;
  while (at <= listed.size()) {
    const std::size_t end = std::min(listed.find(',', at), listed.size());
    const std::string_view position = trim(listed.substr(at, end - at));
    if (!position.empty()) {
      if (!joined.empty()) joined += '.';
      joined += position;
    }
    at = end + 1;
  }
  return joined;
}

// The row for one record, or why it is left out.
std::variant<PlayerRow, std::string> convert(const Record& record) {
  PlayerRow row;
  row.playerId = std::string(trim(record["sofifa_id"]));
  if (row.playerId.empty() || row.playerId.find_first_not_of("0123456789") != std::string::npos ||
      !integer(row.playerId)) {
    return "sofifa_id " + csv::printable(record["sofifa_id"]) + " is not a whole number";
  }
  row.photo = row.playerId;
  row.name = record["short_name"];
  if (row.name.empty()) return std::string("short_name is empty");
  if (trim(row.name).empty()) return "short_name is blank: " + csv::printable(row.name);
  row.fullName = record["long_name"];
  row.nationality = record["nationality"];
  row.club = trim(record["club_name"]).empty() ? "Free Agent" : record["club_name"];
  row.league = record["league_name"];
  row.age = integer(record["age"]).value_or(0);
  const std::optional<int> overall = integer(record["overall"]);
  if (!overall) return "overall " + csv::printable(record["overall"]) + " is not an integer";
  row.overall = *overall;
  row.positions = joinPositions(record["player_positions"]);
  if (row.positions.empty()) return std::string("player_positions is empty");
  const std::optional<int> reputation = integer(record["international_reputation"]);
  if (!reputation) {
    return "international_reputation " + csv::printable(record["international_reputation"]) + " is not an integer";
  }
  row.reputation = *reputation;

  row.outfield = block(record, kOutfieldColumns);
  row.goalkeeper = block(record, kGoalkeeperColumns);
  if (row.isGoalkeeper() && !row.goalkeeper) {
    row.goalkeeper = deriveBlock(record, kGoalkeeperDerivation);
    if (!row.goalkeeper) return std::string("a goalkeeper without goalkeeper ratings");
  }
  if (!row.isGoalkeeper() && !row.outfield) {
    row.outfield = deriveBlock(record, kOutfieldDerivation);
    if (!row.outfield) return std::string("an outfield player without outfield ratings");
  }
  row.cardType = (row.reputation >= 2 || record["real_face"] == "Yes") ? "Rare" : "Non-Rare";

  const std::pair<std::string_view, const std::string*> texts[] = {
      {"short_name", &row.name}, {"long_name", &row.fullName}, {"nationality", &row.nationality},
      {"club_name", &row.club},  {"league_name", &row.league}, {"player_positions", &row.positions}};
  for (const auto& [column, text] : texts) {
    if (const std::string_view what = unholdableCharacter(*text); !what.empty()) {
      return std::string(column) + " holds " + std::string(what) +
             ", which the database layout cannot hold: " + csv::printable(*text);
    }
  }
  return row;
}

}  // namespace

std::variant<ImportResult, std::string> importPublicDataset(std::string_view text) {
  CsvRecords records(text);
  std::vector<std::string> header;
  if (!records.next(header)) {
    return records.error() ? *records.error() : std::string("the file is empty");
  }
  std::unordered_map<std::string, std::size_t> columns;
  for (std::size_t i = 0; i < header.size(); ++i) columns.emplace(header[i], i);
  for (std::string_view required : kRequired) {
    if (!columns.contains(std::string(required))) {
      return "line 1: the header has no column \"" + std::string(required) + "\"";
    }
  }

  ImportResult result;
  std::vector<std::string> fields;
  while (records.next(fields)) {
    if (fields.size() == 1 && fields[0].empty()) continue;  // a blank line
    ++result.records;
    const std::string where = "line " + std::to_string(records.line()) + ": ";
    if (fields.size() != header.size()) {
      result.problems.push_back(where + "the record has " + std::to_string(fields.size()) +
                                " fields, the header " + std::to_string(header.size()));
      continue;
    }
    std::variant<PlayerRow, std::string> row = convert(Record(columns, fields));
    if (auto* why = std::get_if<std::string>(&row)) {
      result.problems.push_back(where + *why);
      continue;
    }
    result.database.rows.push_back(std::move(std::get<PlayerRow>(row)));
  }
  if (records.error()) return *records.error();
  for (std::size_t l = 0; l < kPublicQuizLeagues.size(); ++l) {
    result.database.rosters[l] = pickRoster(result.database.rows, kPublicQuizLeagues[l]);
  }
  return result;
}

}  // namespace pqdb
