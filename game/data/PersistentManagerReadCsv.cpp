// Reading the player database: the line layout of "players_21.csv", the hub's
// ReadCSVFiles and the crest check.
//
// The file is read at every start of the menu scene, so the reader is built to be
// fast: one pass over the text, lines found with memchr, commas eight bytes at a
// time, no allocation per line beyond the record's own strings.
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"

namespace {

// Columns the reader uses: 0 to 22 (the last column, the card type, is found apart).
constexpr std::size_t kUsedColumns = 23;
constexpr std::size_t kOutfieldColumns = 17;   // up to the outfield block, 11-16
constexpr std::size_t kGoalkeeperColumns = 23; // up to the goalkeeper block, 17-22

constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kCommas = 0x2C2C2C2C2C2C2C2CULL;

// High bit set in every byte of `word` that is a comma (exact: no carries between bytes).
std::uint64_t commaBytes(std::uint64_t word) {
  const std::uint64_t x = word ^ kCommas;
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The columns of one line: up to kUsedColumns from the front, and the last one.
struct Columns {
  std::string_view used[kUsedColumns];
  std::size_t count = 0;  // columns on the line, counted up to kUsedColumns
  std::string_view last;
};

void splitColumns(std::string_view line, Columns& out) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* fieldStart = begin;
  std::size_t count = 0;
  const char* p = begin;
  auto cut = [&](const char* comma) {
    out.used[count++] = std::string_view(fieldStart, static_cast<std::size_t>(comma - fieldStart));
    fieldStart = comma + 1;
  };
  if constexpr (std::endian::native == std::endian::little) {
    while (count < kUsedColumns - 1 && end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      std::uint64_t hits = commaBytes(word);
      while (hits != 0 && count < kUsedColumns - 1) {
        cut(p + std::countr_zero(hits) / 8);
        hits &= hits - 1;
      }
      p += 8;
    }
    // What the last word did not cover starts after the last comma cut.
    if (count == kUsedColumns - 1) p = fieldStart;
  }
  for (; p < end && count < kUsedColumns - 1; ++p) {
    if (*p == ',') cut(p);
  }
  if (count < kUsedColumns - 1) {
    out.used[count++] = std::string_view(fieldStart, static_cast<std::size_t>(end - fieldStart));
    out.count = count;
    out.last = out.used[count - 1];
    return;
  }
  // Column 22 runs to the next comma, if any; the last column starts after the last comma.
  const void* next = std::memchr(fieldStart, ',', static_cast<std::size_t>(end - fieldStart));
  const char* column22End = next ? static_cast<const char*>(next) : end;
  out.used[count++] = std::string_view(fieldStart, static_cast<std::size_t>(column22End - fieldStart));
  out.count = count;
  const char* lastStart = end;
  while (lastStart > column22End && lastStart[-1] != ',') --lastStart;
  out.last = next ? std::string_view(lastStart, static_cast<std::size_t>(end - lastStart))
                  : out.used[count - 1];
}

bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal 32-bit integer with optional white space around it and an optional sign.
bool parseInteger(std::string_view text, std::int32_t& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && isWhiteSpace(*p)) ++p;
  while (end > p && isWhiteSpace(end[-1])) --end;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  if (p == end) return false;
  std::int64_t magnitude = 0;
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
    if (digit > 9) return false;
    magnitude = magnitude * 10 + digit;
    if (magnitude > std::int64_t{2147483648}) return false;
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT32_MAX) return false;
  value = static_cast<std::int32_t>(signedValue);
  return true;
}

constexpr const char* kAttributeNames[] = {"pac", "sho", "pas", "dri", "def", "phy"};

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '"') out += "\\\"";
    else out += c;
  }
  return out + "\"";
}

std::optional<CsvError> integerError(std::size_t line, std::size_t column, const char* field,
                                     std::string_view text) {
  return CsvError{line, "column " + std::to_string(column) + " (" + field +
                            ") is not a 32-bit integer: " + quoted(text)};
}

std::optional<CsvError> shortLineError(std::size_t line, std::size_t columns, const char* what,
                                       std::size_t needed) {
  return CsvError{line, "the line has " + std::to_string(columns) +
                            (columns == 1 ? " column; " : " columns; ") + what + " needs at least " +
                            std::to_string(needed)};
}

// One line; appends its record to `into` unless the line is skipped.
std::optional<CsvError> readLine(std::string_view line, std::size_t lineNumber, Columns& columns,
                                 std::vector<JugadorZan>& into) {
  // An empty line gives no record; so does a lone carriage return, the blank line
  // of a file written with CRLF line ends.
  if (line.empty() || line == "\r") return std::nullopt;
  splitColumns(line, columns);
  const std::string_view* column = columns.used;
  if (column[0] == "player_id") return std::nullopt;
  if (columns.count < 2) return shortLineError(lineNumber, columns.count, "a line", 2);
  if (column[1].empty()) return std::nullopt;

  if (columns.count < 10) return shortLineError(lineNumber, columns.count, "a line", kOutfieldColumns);
  std::int32_t media = 0;
  if (!parseInteger(column[8], media)) return integerError(lineNumber, 8, "media", column[8]);

  std::string_view posicion = column[9];
  if (const std::size_t stop = posicion.find('.'); stop != std::string_view::npos) {
    posicion = posicion.substr(0, stop);
  }
  const bool goalkeeper = posicion == "GK";
  const std::size_t first = goalkeeper ? 17 : 11;
  const std::size_t needed = goalkeeper ? kGoalkeeperColumns : kOutfieldColumns;
  if (columns.count < needed) {
    return shortLineError(lineNumber, columns.count, goalkeeper ? "a goalkeeper line" : "an outfield line",
                          needed);
  }
  std::int32_t attributes[6];
  for (std::size_t i = 0; i < 6; ++i) {
    if (!parseInteger(column[first + i], attributes[i])) {
      return integerError(lineNumber, first + i, kAttributeNames[i], column[first + i]);
    }
  }
  std::int32_t reputacion = 0;
  if (!parseInteger(column[10], reputacion)) {
    return integerError(lineNumber, 10, "reputacion", column[10]);
  }

  JugadorZan& record = into.emplace_back();
  record.playerId.assign(column[0]);
  record.nombre.assign(column[2]);
  record.nacionalidad.assign(column[4]);
  record.equipo.assign(column[5]);
  record.media = media;
  record.posicion.assign(posicion);
  record.pac = attributes[0];
  record.sho = attributes[1];
  record.pas = attributes[2];
  record.dri = attributes[3];
  record.def = attributes[4];
  record.phy = attributes[5];
  record.reputacion = reputacion;
  record.tipo = Functions::AsignarTipoCarta(media, columns.last);
  record.urlFoto.assign(column[1]);
  return std::nullopt;
}

std::size_t countLines(std::string_view text) {
  std::size_t lines = 1;
  const char* p = text.data();
  const char* end = p + text.size();
  while (const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
    ++lines;
    p = static_cast<const char*>(found) + 1;
  }
  return lines;
}

}  // namespace

std::optional<CsvError> PersistentManager::ParseCSVText(std::string_view text,
                                                         std::vector<JugadorZan>& into) {
  into.reserve(into.size() + countLines(text));
  Columns columns;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    ++lineNumber;
    const void* found = std::memchr(text.data() + start, '\n', text.size() - start);
    const std::size_t stop =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
    if (auto error = readLine(text.substr(start, stop - start), lineNumber, columns, into)) {
      return error;
    }
    start = stop + 1;
  }
  return std::nullopt;
}

std::size_t PersistentManager::ComprobarEscudos(const std::vector<JugadorZan>& jugadores,
                                                const std::vector<engine::Sprite>& escudos) {
  // A set of the crest names: the table has hundreds of crests and the database
  // thousands of records, too many for a scan of the table per record.
  std::unordered_set<std::string_view> crests;
  crests.reserve(escudos.size());
  for (const engine::Sprite& escudo : escudos) crests.insert(escudo.name);
  std::size_t missing = 0;
  const std::string* previous = nullptr;  // records of one club often come together
  bool previousFound = false;
  for (const JugadorZan& jugador : jugadores) {
    if (previous == nullptr || jugador.equipo != *previous) {
      previous = &jugador.equipo;
      previousFound = crests.contains(jugador.equipo);
    }
    if (!previousFound) {
      engine::log::info(jugador.equipo);
      ++missing;
    }
  }
  return missing;
}

std::optional<CsvError> PersistentManager::ReadCSVText(std::string_view text) {
  assert(d && "the hub reads the database into its shared-data holder");
  std::optional<CsvError> error = ParseCSVText(text, d->lJugadores);
  if (error) {
    engine::log::error(std::string(kDatabaseFile) + " " + error->describe());
    return error;
  }
  ComprobarEscudos(d->lJugadores, d->escudos);
  return std::nullopt;
}

void PersistentManager::ReadCSVFiles() {
  // An unreadable file reads as an empty one; the engine has logged why.
  const std::optional<std::string> text = engine::paths::readPackagedFile(kDatabaseFile);
  ReadCSVText(text ? std::string_view(*text) : std::string_view());
}
