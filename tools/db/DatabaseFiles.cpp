// Formatting and writing the shipped database files.
#include "tools/db/DatabaseFiles.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <unordered_set>

#include "engine/platform/AtomicFile.h"
#include "services/csv/Text.h"

namespace pqdb {

// Turns player rows into the text files of the database directory: one CSV, a roster per quiz
// league, and name lists for crests, flags and photos. writeDatabase drives the writing, with
// formatRow giving the CSV lines; the rosters must already be in the Database, and pickRoster
// makes such a list by way of rosterName. Nothing here quotes a CSV field, so text has to pass
// unholdableCharacter before it is formatted. readManifest goes the other way, from a file of
// names back to a vector.
const std::string_view kHeaderLine =
    "player_id,photo,name,full_name,nationality,club,league,age,overall,positions,reputation,"
    "pace,shooting,passing,dribbling,defending,physic,"
    "gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_positioning,card_type";

// The order matters: writeDatabase puts database.rosters[i] in the file named after entry i, so
// the first roster goes to quiz/premierLeague.txt.
const std::array<QuizLeague, 6> kQuizLeagues = {{
    {"premierLeague", "England"},
    {"LaLiga", "Spain"},
    {"SerieA", "Italy"},
    {"Bundesliga", "Germany"},
    {"Brazil", "Brazil"},
    {"France", "France"},
}};

// Only the first of the dot-separated positions counts: "GK.CB" is a goalkeeper, "CB.GK" is not.
// Without a dot, find gives npos and substr takes the whole string.
bool PlayerRow::isGoalkeeper() const { return positions.substr(0, positions.find('.')) == "GK"; }

// Names the first thing found that an unquoted field cannot carry; an empty result means the field
// can be written as it stands.
std::string_view unholdableCharacter(std::string_view field) {
  if (field.find(',') != std::string_view::npos) return "a comma";
  if (field.find('\n') != std::string_view::npos) return "a line feed";
  if (field.find('\r') != std::string_view::npos) return "a carriage return";
  for (const char c : field) {
    if (c == '\0') return "a NUL byte";
    // The cast matters where char is signed: bytes from 0x80 up would be negative, and every
    // accented letter would count as a control character.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "a control character";
  }
  if (!csv::isValidUtf8(field)) return "bytes that are not UTF-8";
  return {};
}

namespace {

// Each rating brings its own leading comma, and an absent set still gives six of them, so a row
// keeps the header's 24 columns whichever set is missing.
void appendRatings(std::string& line, const std::optional<Ratings>& ratings) {
  for (int i = 0; i < 6; ++i) {
    line += ',';
    if (ratings) line += std::to_string((*ratings)[i]);
  }
}

// Decodes one UTF-8 character at `at`, advancing it; malformed bytes give U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  // A bad lead byte or a character cut off by the end skips a single byte. Every path moves
  // forward, which the loop in rosterName needs in order to end.
  if (length == 0 || at + length > text.size()) {
    ++at;
    return U'\uFFFD';
  }
  // The mask keeps the lead byte's payload: for C3 A9 the length is 2, C3 & 1F is 3, and the next
  // byte makes it E9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return U'\uFFFD';
    }
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  at += length;
  return code;
}

// Upper-case ASCII letters for a Latin letter, accents removed; empty for anything else.
std::string_view foldLetter(char32_t c) {
  if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  if (c >= 'A' && c <= 'Z') {
    static const std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return letters.substr(c - 'A', 1);
  }
  // U+00C0 to U+017F, Latin-1 Supplement letters and Latin Extended-A.
  static const std::string_view latin1[] = {
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",   // C0
      "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS",  // D0
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",   // E0
      "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "Y",   // F0
  };
  static const std::string_view extendedA =  // one letter per code point, U+0100 to U+017F
      "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIIIIIJJKKKLLLLLLL"
      "LLLNNNNNNNNNOOOOOOOORRRRRRSSSSSSSSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZS";
  if (c >= 0xC0 && c <= 0xFF) return latin1[c - 0xC0];
  if (c >= 0x100 && c <= 0x17F) {
    // These ligatures fold to two letters, which the table of single letters cannot hold, so they
    // are answered before it is read.
    if (c == 0x132 || c == 0x133) return "IJ";
    if (c == 0x152 || c == 0x153) return "OE";
    return extendedA.substr(c - 0x100, 1);
  }
  return {};
}

// The set drops duplicates and sorts by bytes, so a name list does not depend on the order of the
// rows.
std::set<std::string> distinct(const std::vector<PlayerRow>& rows, std::string PlayerRow::*field) {
  std::set<std::string> names;
  for (const PlayerRow& row : rows) names.insert(row.*field);
  return names;
}

std::optional<std::string> writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
  // Closing flushes the buffer, so a write that fails late, on a full disk for instance, shows in
  // the stream state tested next.
  out.close();
  if (!out) return "cannot write " + file.string();
  return std::nullopt;
}

}  // namespace

std::string formatRow(const PlayerRow& row) {
  std::string line;
  line.reserve(160);
  for (const std::string* text :
       {&row.playerId, &row.photo, &row.name, &row.fullName, &row.nationality, &row.club, &row.league}) {
    line += *text;
    line += ',';
  }
  line += std::to_string(row.age) + ',' + std::to_string(row.overall) + ',' + row.positions + ',' +
          std::to_string(row.reputation);
  appendRatings(line, row.outfield);
  appendRatings(line, row.goalkeeper);
  line += ',';
  line += row.cardType;
  return line;
}

// Makes a roster name from the first word left after folding, then an underscore and the remaining
// words run together: "J. de la Peña" drops the initial and gives "DE_LAPENA". A single word
// stands alone, and a name with no Latin letters gives nothing.
std::optional<std::string> rosterName(std::string_view cardName) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < cardName.size()) {
    // With no space left, npos becomes the size, and the step past it ends the loop.
    const std::size_t end = std::min(cardName.find(' ', at), cardName.size());
    const std::string_view word = cardName.substr(at, end - at);
    at = end + 1;
    if (word.empty() || word.back() == '.') continue;  // an initial, or a double space
    std::string folded;
    for (std::size_t i = 0; i < word.size();) folded += foldLetter(decodeUtf8(word, i));
    if (!folded.empty()) words.push_back(std::move(folded));
  }
  if (words.empty()) return std::nullopt;
  std::string first = words[0];
  std::string second;
  for (std::size_t i = 1; i < words.size(); ++i) second += words[i];
  // A part that is too long is refused rather than cut, so pickRoster moves on to its next
  // candidate.
  if (first.size() > kMaxRosterRow || second.size() > kMaxRosterRow) return std::nullopt;
  return second.empty() ? first : first + "_" + second;
}

std::vector<std::string> pickRoster(const std::vector<PlayerRow>& rows, std::string_view league) {
  std::vector<const PlayerRow*> candidates;
  for (const PlayerRow& row : rows) {
    if (row.league == league && row.isOrdinary()) candidates.push_back(&row);
  }
  // Best overall first; the stable sort keeps equal ratings in row order, so the same rows always
  // give the same roster.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const PlayerRow* a, const PlayerRow* b) { return a->overall > b->overall; });
  std::vector<std::string> roster;
  std::unordered_set<std::string> ids;
  for (const PlayerRow* row : candidates) {
    if (roster.size() == kRosterSize) break;
    const std::optional<std::string> name = rosterName(row->name);
    // A player without a usable name takes no place, and a repeated id is kept only at its
    // best-rated usable row. The name is tested first, so a skipped row does not use up its id.
    if (!name || !ids.insert(row->playerId).second) continue;
    roster.push_back(*name + "." + row->playerId);
  }
  return roster;
}

std::vector<std::string> crestNames(const std::vector<PlayerRow>& rows) {
  const auto names = distinct(rows, &PlayerRow::club);
  return {names.begin(), names.end()};
}

std::vector<std::string> flagNames(const std::vector<PlayerRow>& rows) {
  const auto names = distinct(rows, &PlayerRow::nationality);
  return {names.begin(), names.end()};
}

std::vector<std::string> photoNames(const std::vector<PlayerRow>& rows) {
  const auto names = distinct(rows, &PlayerRow::photo);
  return {names.begin(), names.end()};
}

// Stops at the first failure and returns its message; files written before that stay on disk.
// Success is an empty result.
std::optional<std::string> writeDatabase(const Database& database, const std::filesystem::path& dir) {
  std::error_code error;
  // Creates dir itself too when it is missing, and directories that already exist are no error.
  std::filesystem::create_directories(dir / "quiz", error);
  if (!error) std::filesystem::create_directories(dir / "sprites", error);
  if (error) return "cannot create " + dir.string() + ": " + error.message();

  std::vector<std::string> lines;
  lines.reserve(database.rows.size() + 1);
  lines.emplace_back(kHeaderLine);
  for (const PlayerRow& row : database.rows) lines.push_back(formatRow(row));
  if (auto failed = writeLines(dir / "players_21.csv", lines)) return failed;
  for (std::size_t league = 0; league < kQuizLeagues.size(); ++league) {
    const std::string file = std::string(kQuizLeagues[league].rosterField) + ".txt";
    if (auto failed = writeLines(dir / "quiz" / file, database.rosters[league])) return failed;
  }
  if (auto failed = writeLines(dir / "sprites" / "crests.txt", crestNames(database.rows))) return failed;
  if (auto failed = writeLines(dir / "sprites" / "flags.txt", flagNames(database.rows))) return failed;
  return writeLines(dir / "sprites" / "photos.txt", photoNames(database.rows));
}

std::optional<std::vector<std::string>> readManifest(const std::filesystem::path& file, std::string* why) {
  // Bounded like every whole-file read; a directory is refused.
  const std::optional<std::string> text = engine::readFileIfPresent(file, why);
  if (!text) return std::nullopt;
  std::vector<std::string> names;
  std::size_t at = 0;
  while (at < text->size()) {
    std::size_t end = text->find('\n', at);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(at, end - at);
    // Steps over the line feed, so a final one does not produce an extra name; blank lines and the
    // carriage return of CRLF ends are dropped below.
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) names.push_back(std::move(line));
  }
  return names;
}

}  // namespace pqdb
