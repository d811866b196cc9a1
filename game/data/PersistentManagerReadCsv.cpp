// Reading the player database: the column rules of "players_21.csv", the hub's
// ReadCSVFiles and the crest check. Splitting lines and parsing numbers is
// services/csv's; which lines give records and what each column becomes is here.
//
// The file is read at every start of the menu scene, so the reader is built to be
// fast: the text is cut into chunks at line ends and the chunks are read by the
// engine's worker pool straight into their places in the list (a first pass
// counts each chunk's records), and nothing is allocated per line beyond the
// record's own strings; the workers share nothing but read-only text and
// disjoint records. The read holds a burst of the pool, so the workers stay awake
// between its two passes and sleep once it ends. The menu starts the read ahead,
// on a thread of its own, when it makes its shared-data holder, so that the
// hub's start a frame later finds it (mostly) done; to the rest of the game it is
// still one step of the main thread, with its log lines written there.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WorkerPool.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "services/csv/LineSplitter.h"
#include "services/csv/Numbers.h"
#include "services/csv/Text.h"

namespace game {

namespace {

// Columns the reader uses: 0 to 22 (the last column, the card type, is found apart).
constexpr std::size_t kUsedColumns = 23;
constexpr std::size_t kOutfieldColumns = 17;    // up to the outfield block, 11-16
constexpr std::size_t kGoalkeeperColumns = 23;  // up to the goalkeeper block, 17-22

// The columns of one line: up to kUsedColumns from the front, and the last one.
using Columns = csv::SplitFields;

constexpr const char* kAttributeNames[] = {"pac", "sho", "pas", "dri", "def", "phy"};

constexpr const char* kCarriageReturnInside =
    "a carriage return inside the line (lines end with a line feed, or a carriage return and a "
    "line feed)";

std::optional<CsvError> integerError(std::size_t line, std::size_t column, const char* field,
                                     std::string_view text) {
  return CsvError{line, "column " + std::to_string(column) + " (" + field +
                            ") is not a 32-bit integer: " + csv::printable(text)};
}

std::optional<CsvError> shortLineError(std::size_t line, std::size_t columns, const char* what,
                                       std::size_t needed) {
  return CsvError{line, "the line has " + std::to_string(columns) + (columns == 1 ? " column; " : " columns; ") +
                            what + " needs at least " + std::to_string(needed)};
}

// Whether a line gives a record: not an empty line (nor a lone carriage return,
// the blank line of a file written with CRLF line ends), not the header (column 0
// "player_id"), not a line whose column 1 is empty. A line with a single column
// counts as a record line: reading it fails.
bool givesRecord(std::string_view line) {
  if (line.empty() || line == "\r") return false;
  const std::size_t comma = line.find(',');
  if (line.substr(0, comma) == "player_id") return false;
  if (comma == std::string_view::npos) return true;
  return line.size() > comma + 1 && line[comma + 1] != ',';
}

// The same for a line already split into `columns`, without a second search of
// the line for its first comma.
bool givesRecord(std::string_view line, const Columns& columns) {
  if (line.empty() || line == "\r") return false;
  if (columns.leading[0] == "player_id") return false;
  return columns.count == 1 || !columns.leading[1].empty();
}

// Fills `record`, a new one, from a line that gives one, or says why the line is bad.
std::optional<CsvError> readLine(const Columns& columns, std::size_t lineNumber, JugadorZan& record) {
  const std::string_view* column = columns.leading;
  if (columns.count < 10) return shortLineError(lineNumber, columns.count, "a line", kOutfieldColumns);
  std::int32_t media = 0;
  if (!csv::parseInt32(column[8], media)) return integerError(lineNumber, 8, "media", column[8]);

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
    if (!csv::parseInt32(column[first + i], attributes[i])) {
      return integerError(lineNumber, first + i, kAttributeNames[i], column[first + i]);
    }
  }
  std::int32_t reputacion = 0;
  if (!csv::parseInt32(column[10], reputacion)) {
    return integerError(lineNumber, 10, "reputacion", column[10]);
  }

  // Appending to the new record's empty strings is a little cheaper than assigning.
  assert(record.playerId.empty() && record.urlFoto.empty() && "records are filled once");
  record.playerId.append(column[0]);
  record.nombre.append(column[2]);
  record.nacionalidad.append(column[4]);
  record.equipo.append(column[5]);
  record.media = media;
  record.posicion.append(posicion);
  record.pac = attributes[0];
  record.sho = attributes[1];
  record.pas = attributes[2];
  record.dri = attributes[3];
  record.def = attributes[4];
  record.phy = attributes[5];
  record.reputacion = reputacion;
  record.tipo = Functions::AsignarTipoCarta(media, columns.last);
  record.urlFoto.append(column[1]);
  return std::nullopt;
}

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  engine::WorkerPool::shared().run(count, work);
}

// Enough work per part that handing it to another thread pays, and a few parts
// per thread so that the threads finish together.
constexpr std::size_t kMinChunkBytes = 32 * 1024;
constexpr std::size_t kPartsPerThread = 4;

std::size_t partsFor(std::size_t items, std::size_t minPerPart) {
  return std::clamp<std::size_t>(items / minPerPart, 1, engine::WorkerPool::shared().threads() * kPartsPerThread);
}

struct Chunk {
  std::string_view text;
  bool last = false;                // holds the piece after the final line feed
  std::size_t lines = 0;            // lines in the chunk
  std::size_t records = 0;          // lines that give a record
  std::size_t firstLine = 0;        // 1-based number of the chunk's first line
  std::size_t firstRecord = 0;      // index of its first record in the list
  std::size_t read = 0;             // records read before a bad line
  bool bareCarriageReturn = false;  // holds a carriage return that ends no line
  std::optional<CsvError> error;
};

std::vector<Chunk> cutIntoChunks(std::string_view text) {
  const std::size_t count = partsFor(text.size(), kMinChunkBytes);
  std::vector<Chunk> chunks;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= count && start < text.size(); ++i) {
    std::size_t stop = i == count ? text.size() : std::max(start, text.size() * i / count);
    if (stop < text.size()) {
      const void* found = std::memchr(text.data() + stop, '\n', text.size() - stop);
      stop = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + 1 : text.size();
    }
    Chunk& chunk = chunks.emplace_back();
    chunk.text = text.substr(start, stop - start);
    start = stop;
  }
  if (chunks.empty()) chunks.emplace_back().text = text;
  chunks.back().last = true;
  return chunks;
}

// The crest look-up: a table of the crest names, since the table has hundreds of
// crests and the database thousands of records, too many for a scan of the table
// per record. It is an open-addressing table with a cheap hash of a name's length
// and its first and last eight bytes: the look-up is made once per record, and a
// general string hash and a division per look-up were a sixth of reading a
// record. Records of one club often come together, so each reader remembers the
// last club it looked up.
class CrestLookup {
 public:
  explicit CrestLookup(const std::vector<engine::Sprite>& escudos) {
    std::size_t slots = 16;
    while (slots < 2 * escudos.size()) slots *= 2;
    slots_.assign(slots, nullptr);
    for (const engine::Sprite& escudo : escudos) {
      std::size_t slot = slotOf(escudo.name);
      while (slots_[slot] != nullptr && *slots_[slot] != escudo.name) slot = nextSlot(slot);
      slots_[slot] = &escudo.name;
    }
  }

  bool contains(std::string_view name) const {
    for (std::size_t slot = slotOf(name);; slot = nextSlot(slot)) {
      if (slots_[slot] == nullptr) return false;
      if (*slots_[slot] == name) return true;
    }
  }

  class Reader {
   public:
    explicit Reader(const CrestLookup& lookup) : lookup_(lookup) {}
    bool lacksCrest(const std::string& equipo) {
      if (previous_ == nullptr || equipo != *previous_) {
        previous_ = &equipo;
        previousLacks_ = !lookup_.contains(equipo);
      }
      return previousLacks_;
    }

   private:
    const CrestLookup& lookup_;
    const std::string* previous_ = nullptr;
    bool previousLacks_ = false;
  };

 private:
  // Names that differ only in their middle share a slot's neighbourhood; the
  // comparison of the whole name in contains() keeps the answer exact.
  std::size_t slotOf(std::string_view name) const {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (name.size() >= 8) {
      std::memcpy(&head, name.data(), 8);
      std::memcpy(&tail, name.data() + name.size() - 8, 8);
    } else {
      for (const char c : name) head = (head << 8) | static_cast<unsigned char>(c);
    }
    const std::uint64_t mixed = (head * 0x9E3779B97F4A7C15u ^ tail ^ name.size()) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<std::size_t>(mixed >> 32) & (slots_.size() - 1);
  }
  std::size_t nextSlot(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

  // Half empty at most, so every probe ends at an empty slot.
  std::vector<const std::string*> slots_;
};

// One log line holding the club name for each marked record, in list order.
std::size_t logClubsWithoutCrest(const std::vector<JugadorZan>& jugadores, const std::vector<char>& withoutCrest) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < jugadores.size(); ++i) {
    if (!withoutCrest[i]) continue;
    engine::log::info(jugadores[i].equipo);
    ++count;
  }
  return count;
}

// The reader. With `crests`, it also marks in `withoutCrest` (indexed like `into`)
// the records whose club has no crest, while each record is still in the cache.
std::optional<CsvError> readRecords(std::string_view text, std::vector<JugadorZan>& into,
                                    const CrestLookup* crests, std::vector<char>* withoutCrest) {
  // A byte-order mark is not part of the header's first column.
  text = csv::withoutByteOrderMark(text);
  // The workers stay awake from the first pass to the second.
  const engine::WorkerPool::Burst burst(engine::WorkerPool::shared());
  std::vector<Chunk> chunks = cutIntoChunks(text);
  // First pass: how many lines and records each chunk holds, so that every chunk
  // knows where its records go.
  runInParallel(chunks.size(), [&chunks](std::size_t i) {
    Chunk& chunk = chunks[i];
    csv::forEachLine(chunk.text, chunk.last, [&chunk](std::string_view line) {
      ++chunk.lines;
      chunk.records += givesRecord(line) ? 1 : 0;
      return true;
    });
    chunk.bareCarriageReturn = csv::hasBareCarriageReturn(chunk.text);
  });
  const std::size_t base = into.size();
  std::size_t line = 1;
  std::size_t records = 0;
  for (Chunk& chunk : chunks) {
    chunk.firstLine = line;
    chunk.firstRecord = base + records;
    line += chunk.lines;
    records += chunk.records;
  }
  into.resize(base + records);
  if (crests) {
    withoutCrest->assign(into.size(), 0);
    CrestLookup::Reader reader(*crests);
    for (std::size_t i = 0; i < base; ++i) (*withoutCrest)[i] = reader.lacksCrest(into[i].equipo);
  }

  // Second pass: each chunk fills its own records, and stops at its first bad line.
  runInParallel(chunks.size(), [&](std::size_t i) {
    Chunk& chunk = chunks[i];
    Columns columns;
    std::optional<CrestLookup::Reader> crestReader;
    if (crests) crestReader.emplace(*crests);
    std::size_t lineNumber = chunk.firstLine;
    const char* p = chunk.text.data();
    const char* const end = p + chunk.text.size();
    // The count and the error are kept here and stored once: the chunks lie side
    // by side, and a store per record into a line that neighbouring threads'
    // chunks share made every thread wait for that line.
    JugadorZan* record = into.data() + chunk.firstRecord;
    char* mark = withoutCrest ? withoutCrest->data() + chunk.firstRecord : nullptr;
    std::size_t read = 0;
    // The empty piece after a final line feed needs no visit: it gives no record.
    for (; p < end; ++lineNumber) {
      const char* lineEnd = csv::splitLine(p, end, kUsedColumns, columns);
      const std::string_view line(p, static_cast<std::size_t>(lineEnd - p));
      p = lineEnd + 1;
      if (!givesRecord(line, columns)) continue;
      // No field holds a carriage return: one inside a line is a line end this
      // reader does not take, and would join lines into one record.
      if (chunk.bareCarriageReturn && line.size() > 1 &&
          std::memchr(line.data(), '\r', line.size() - 1) != nullptr) {
        chunk.error = CsvError{lineNumber, kCarriageReturnInside};
        break;
      }
      if (std::optional<CsvError> error = readLine(columns, lineNumber, record[read])) {
        chunk.error = std::move(error);
        break;
      }
      if (crestReader) mark[read] = crestReader->lacksCrest(record[read].equipo);
      ++read;
    }
    chunk.read = read;
  });

  // Records after the first bad line of the file are not kept.
  for (const Chunk& chunk : chunks) {
    if (chunk.error) {
      into.resize(chunk.firstRecord + chunk.read);
      return chunk.error;
    }
  }
  // A file that gives no record is no database: the game would have no card to
  // show. Lines that end with a carriage return alone read as one line.
  if (records == 0) {
    return CsvError{0, csv::hasBareCarriageReturn(text)
                           ? "no player records: the lines end with a carriage return alone "
                             "(a line feed or a carriage return and a line feed is needed)"
                           : "no player records"};
  }
  return std::nullopt;
}

}  // namespace

std::optional<CsvError> PersistentManager::ParseCSVText(std::string_view text, std::vector<JugadorZan>& into) {
  return readRecords(text, into, nullptr, nullptr);
}

std::size_t PersistentManager::ComprobarEscudos(const std::vector<JugadorZan>& jugadores,
                                                const std::vector<engine::Sprite>& escudos) {
  const CrestLookup crests(escudos);
  std::vector<char> withoutCrest(jugadores.size());
  CrestLookup::Reader reader(crests);
  for (std::size_t i = 0; i < jugadores.size(); ++i) withoutCrest[i] = reader.lacksCrest(jugadores[i].equipo);
  return logClubsWithoutCrest(jugadores, withoutCrest);
}

std::optional<CsvError> PersistentManager::ReadCSVText(std::string_view text) {
  assert(d && "the hub reads the database into its shared-data holder");
  // The crest check's look-ups are made while the records are read; its log
  // lines are written only once the whole file has been read without an error.
  const CrestLookup crests(d->escudos);
  std::vector<char> withoutCrest;
  std::optional<CsvError> error = readRecords(text, d->lJugadores, &crests, &withoutCrest);
  d->databaseError.reset();
  if (error) {
    d->databaseError = error->describeIn(kDatabaseFile);
    engine::log::error(*d->databaseError);
    return error;
  }
  logClubsWithoutCrest(d->lJugadores, withoutCrest);
  return std::nullopt;
}

std::future<DatabaseRead> PersistentManager::ReadDatabaseAhead(std::vector<engine::Sprite> escudos) {
  // A page has one thread: there the read is made when it is taken.
#ifdef __EMSCRIPTEN__
  constexpr auto kPolicy = std::launch::deferred;
#else
  constexpr auto kPolicy = std::launch::async;
#endif
  return std::async(kPolicy, [escudos = std::move(escudos)] {
    DatabaseRead read;
    // Opened quietly: a file that cannot be opened is read again on the spot, which logs why.
    const std::optional<engine::MappedFile> file =
        engine::MappedFile::open(engine::paths::assetsDir() / kDatabaseFile);
    if (!file) return read;
    read.opened = true;
    const CrestLookup crests(escudos);
    if (std::optional<CsvError> error = readRecords(file->view(), read.records, &crests, &read.withoutCrest)) {
      read.errorLine = error->line;
      read.errorWhy = std::move(error->why);
    }
    return read;
  });
}

std::optional<CsvError> PersistentManager::ReadCSVFiles() {
  assert(d && "the hub reads the database into its shared-data holder");
  // The read started with the holder, as ReadCSVText would have done it here.
  if (d->databaseAhead.valid()) {
    DatabaseRead ahead = d->databaseAhead.get();
    if (ahead.opened && d->lJugadores.empty()) {
      d->lJugadores = std::move(ahead.records);
      d->databaseError.reset();
      if (ahead.errorLine) {
        const CsvError error{*ahead.errorLine, std::move(ahead.errorWhy)};
        d->databaseError = error.describeIn(kDatabaseFile);
        engine::log::error(*d->databaseError);
        return error;
      }
      logClubsWithoutCrest(d->lJugadores, ahead.withoutCrest);
      return std::nullopt;
    }
  }
  // The workers wake while the file is read.
  const engine::WorkerPool::Burst burst(engine::WorkerPool::shared());
  // Mapped, not copied: the reader takes the text where the system holds it.
  const std::optional<engine::MappedFile> file = engine::paths::mapPackagedFile(kDatabaseFile);
  if (!file) {
    // The engine has logged why.
    const CsvError error{0, "cannot read the file"};
    assert(d && "the hub reads the database into its shared-data holder");
    d->databaseError = error.describeIn(kDatabaseFile);
    return error;
  }
  return ReadCSVText(file->view());
}

}  // namespace game
