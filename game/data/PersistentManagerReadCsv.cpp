// Reading the player database: the line layout of "players_21.csv", the hub's
// ReadCSVFiles and the crest check.
//
// The file is read at every start of the menu scene, so the reader is built to be
// fast: the text is cut into chunks at line ends and the chunks are read by
// worker threads straight into their places in the list (a first pass counts each
// chunk's records), line feeds and commas are found 64 bytes at a time, and
// nothing is allocated per line beyond the record's own strings. The call still returns only
// when everything is read, so to the rest of the game it is one step of the main
// thread; the workers share nothing but read-only text and disjoint records. The
// workers are woken while the file is read and stay awake a moment after each
// pass, since waking a sleeping thread costs more here than a pass's share.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"

namespace game {

namespace {

// Columns the reader uses: 0 to 22 (the last column, the card type, is found apart).
constexpr std::size_t kUsedColumns = 23;
constexpr std::size_t kOutfieldColumns = 17;   // up to the outfield block, 11-16
constexpr std::size_t kGoalkeeperColumns = 23; // up to the goalkeeper block, 17-22

// The columns of one line: up to kUsedColumns from the front, and the last one.
struct Columns {
  std::string_view used[kUsedColumns];
  std::size_t count = 0;  // columns on the line, counted up to kUsedColumns
  std::string_view last;
};

// Where the 64 bytes at `p` hold line feeds and commas: bit i for byte i.
struct BlockMasks {
  std::uint64_t feeds = 0;
  std::uint64_t commas = 0;
};

BlockMasks masksOf64(const char* p) {
  BlockMasks masks;
#if defined(__SSE2__)
  const __m128i feed = _mm_set1_epi8('\n');
  const __m128i comma = _mm_set1_epi8(',');
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    const auto feeds = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feed)));
    const auto commas = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma)));
    masks.feeds |= std::uint64_t{feeds} << (16 * part);
    masks.commas |= std::uint64_t{commas} << (16 * part);
  }
#else
  // Compilers turn this into vector compares where the target has them.
  for (int i = 0; i < 64; ++i) {
    masks.feeds |= std::uint64_t{p[i] == '\n'} << i;
    masks.commas |= std::uint64_t{p[i] == ','} << i;
  }
#endif
  return masks;
}

// Splits the line that starts at `begin` into columns and returns its end (its
// line feed, or `end`). Line feed and commas are found together, 64 bytes at a
// time, and the last comma before the line feed gives the last column.
const char* splitLine(const char* begin, const char* end, Columns& out) {
  // Positions of the first kUsedColumns commas. A block's commas are stored eight
  // at a time without a branch per comma (the positions cannot be predicted); the
  // slack takes the surplus stores.
  constexpr std::size_t kSlack = 64;
  const char* commas[kUsedColumns + kSlack];
  std::size_t count = 0;
  const char* lastComma = nullptr;
  const char* lineEnd = nullptr;
  const char* p = begin;
  while (end - p >= 64) {
    const BlockMasks masks = masksOf64(p);
    const std::uint64_t feeds = masks.feeds;
    // Only commas before the line feed count (no line feed: all of them).
    const std::uint64_t hits = masks.commas & ((feeds & (~feeds + 1)) - 1);
    if (hits != 0) lastComma = p + (63 - std::countl_zero(hits));
    if (count < kUsedColumns) {
      const std::size_t found = static_cast<std::size_t>(std::popcount(hits));
      std::uint64_t rest = hits;
      for (std::size_t stored = 0; stored < found; stored += 8) {
        for (std::size_t k = 0; k < 8; ++k) {
          commas[count + stored + k] = p + std::countr_zero(rest | (std::uint64_t{1} << 63));
          rest &= rest - 1;
        }
      }
      count = std::min(count + found, kUsedColumns);
    }
    if (feeds != 0) {
      lineEnd = p + std::countr_zero(feeds);
      break;
    }
    p += 64;
  }
  if (lineEnd == nullptr) {
    for (; p < end && *p != '\n'; ++p) {
      if (*p != ',') continue;
      lastComma = p;
      if (count < kUsedColumns) commas[count++] = p;
    }
    lineEnd = p;
  }
  count = std::min(count, kUsedColumns);

  const char* fieldStart = begin;
  const std::size_t complete = std::min(count, kUsedColumns - 1);
  for (std::size_t i = 0; i < complete; ++i) {
    out.used[i] = std::string_view(fieldStart, static_cast<std::size_t>(commas[i] - fieldStart));
    fieldStart = commas[i] + 1;
  }
  // The next column runs to the next comma (when the line has more columns) or to the end.
  const char* stop = count == kUsedColumns ? commas[kUsedColumns - 1] : lineEnd;
  out.used[complete] = std::string_view(fieldStart, static_cast<std::size_t>(stop - fieldStart));
  out.count = complete + 1;
  out.last = lastComma ? std::string_view(lastComma + 1, static_cast<std::size_t>(lineEnd - lastComma - 1))
                       : std::string_view(begin, static_cast<std::size_t>(lineEnd - begin));
  return lineEnd;
}

bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal 32-bit integer with optional white space around it and an optional sign.
bool parseInteger(std::string_view text, std::int32_t& value) {
  // Nearly every rating is two bare digits.
  if (text.size() == 2) {
    const unsigned tens = static_cast<unsigned char>(text[0]) - static_cast<unsigned>('0');
    const unsigned units = static_cast<unsigned char>(text[1]) - static_cast<unsigned>('0');
    if (tens < 10 && units < 10) {
      value = static_cast<std::int32_t>(tens * 10 + units);
      return true;
    }
  }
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
  if (columns.used[0] == "player_id") return false;
  return columns.count == 1 || !columns.used[1].empty();
}

// Fills `record`, a new one, from a line that gives one, or says why the line is bad.
std::optional<CsvError> readLine(const Columns& columns, std::size_t lineNumber, JugadorZan& record) {
  const std::string_view* column = columns.used;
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

// Calls fn(line) for every line of `text`: the pieces between line feeds, and the
// piece after the last one when `withLastPiece` (the end of the whole text).
template <class Fn>
bool forEachLine(std::string_view text, bool withLastPiece, Fn&& fn) {
  std::size_t start = 0;
  while (start < text.size() || (withLastPiece && start == text.size())) {
    const void* found = std::memchr(text.data() + start, '\n', text.size() - start);
    const std::size_t stop =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
    if (!fn(text.substr(start, stop - start))) return false;
    if (!found) break;
    start = stop + 1;
  }
  return true;
}

// A few threads kept for the reader, so that a menu start does not pay for
// starting threads. They wait on a condition variable between reads.
class WorkerPool {
 public:
  static WorkerPool& instance() {
    static WorkerPool pool;
    return pool;
  }

  std::size_t threads() const { return workers_.size() + 1; }

  // Runs work(i) for every i in [0, count) and returns when all are done. The
  // calling thread takes parts too; parts go to whichever thread is free, so a
  // thread the system keeps waiting holds up only the part it has.
  void run(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::lock_guard oneRunAtATime(runMutex_);
    if (workers_.empty() || count <= 1) {
      for (std::size_t i = 0; i < count; ++i) work(i);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      work_ = &work;
      next_ = 0;
      end_ = count;
      pending_ = count;
      posted_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
    std::unique_lock lock(mutex_);
    while (next_ < end_) {
      const std::size_t index = next_++;
      lock.unlock();
      work(index);
      lock.lock();
      --pending_;
    }
    // The last parts end within microseconds; a sleep and a wake-up cost more.
    lock.unlock();
    watch([this] { return pending_.load(std::memory_order_acquire) == 0; });
    lock.lock();
    done_.wait(lock, [this] { return pending_ == 0; });
    work_ = nullptr;
  }

  // Starts waking the workers ahead of a run, so that a run that follows within
  // kWatchTime finds them awake: being woken from sleep takes tens of
  // microseconds, several times over on a loaded machine.
  void warmUp() {
    if (workers_.empty()) return;
    {
      std::lock_guard lock(mutex_);
      posted_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
  }

  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      posted_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
    workers_.clear();  // joins
  }

 private:
  WorkerPool() {
    const std::size_t hardware = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t threads = std::min(hardware, kMaxThreads);
    for (std::size_t i = 1; i < threads; ++i) workers_.emplace_back([this] { serve(); });
  }

  // Spins until done() or kWatchTime has passed; returns done().
  template <class Done>
  static bool watch(Done done) {
    const auto until = std::chrono::steady_clock::now() + kWatchTime;
    for (;;) {
      for (int i = 0; i < 64; ++i) {
        if (done()) return true;
#if defined(__SSE2__)
        _mm_pause();
#endif
      }
      if (std::chrono::steady_clock::now() >= until) return done();
    }
  }

  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (stopping_) return;
      if (next_ < end_) {
        const std::size_t index = next_++;
        const std::function<void(std::size_t)>* work = work_;
        lock.unlock();
        (*work)(index);
        lock.lock();
        if (--pending_ == 0) done_.notify_one();
        continue;
      }
      // Nothing to do: a read runs its passes a few hundred microseconds apart,
      // so watch for the next run a while before sleeping.
      const std::uint64_t seen = posted_.load(std::memory_order_relaxed);
      lock.unlock();
      watch([this, seen] { return posted_.load(std::memory_order_acquire) != seen; });
      lock.lock();
      wake_.wait(lock, [this, seen] { return posted_.load(std::memory_order_relaxed) != seen; });
    }
  }

  static constexpr std::chrono::microseconds kWatchTime{1000};
  static constexpr std::size_t kMaxThreads = 8;
  std::mutex runMutex_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* work_ = nullptr;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  std::atomic<std::size_t> pending_ = 0;
  std::atomic<std::uint64_t> posted_ = 0;  // runs and wake-ups so far
  bool stopping_ = false;
  std::vector<std::jthread> workers_;
};

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  WorkerPool::instance().run(count, work);
}

// Enough work per part that handing it to another thread pays, and a few parts
// per thread so that the threads finish together.
constexpr std::size_t kMinChunkBytes = 32 * 1024;
constexpr std::size_t kPartsPerThread = 4;

std::size_t partsFor(std::size_t items, std::size_t minPerPart) {
  return std::clamp<std::size_t>(items / minPerPart, 1,
                                 WorkerPool::instance().threads() * kPartsPerThread);
}

struct Chunk {
  std::string_view text;
  bool last = false;          // holds the piece after the final line feed
  std::size_t lines = 0;      // lines in the chunk
  std::size_t records = 0;    // lines that give a record
  std::size_t firstLine = 0;  // 1-based number of the chunk's first line
  std::size_t firstRecord = 0;  // index of its first record in the list
  std::size_t read = 0;       // records read before a bad line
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
      stop = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + 1
                   : text.size();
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
std::size_t logClubsWithoutCrest(const std::vector<JugadorZan>& jugadores,
                                 const std::vector<char>& withoutCrest) {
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
  std::vector<Chunk> chunks = cutIntoChunks(text);
  // First pass: how many lines and records each chunk holds, so that every chunk
  // knows where its records go.
  runInParallel(chunks.size(), [&chunks](std::size_t i) {
    Chunk& chunk = chunks[i];
    forEachLine(chunk.text, chunk.last, [&chunk](std::string_view line) {
      ++chunk.lines;
      chunk.records += givesRecord(line) ? 1 : 0;
      return true;
    });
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
      const char* lineEnd = splitLine(p, end, columns);
      const std::string_view line(p, static_cast<std::size_t>(lineEnd - p));
      p = lineEnd + 1;
      if (!givesRecord(line, columns)) continue;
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
  return std::nullopt;
}

}  // namespace

std::optional<CsvError> PersistentManager::ParseCSVText(std::string_view text,
                                                         std::vector<JugadorZan>& into) {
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
  if (error) {
    engine::log::error(std::string(kDatabaseFile) + " " + error->describe());
    return error;
  }
  logClubsWithoutCrest(d->lJugadores, withoutCrest);
  return std::nullopt;
}

void PersistentManager::ReadCSVFiles() {
  // The workers wake while the file is read.
  WorkerPool::instance().warmUp();
  // An unreadable file reads as an empty one; the engine has logged why.
  // Mapped, not copied: the reader takes the text where the system holds it.
  const std::optional<engine::MappedFile> file = engine::paths::mapPackagedFile(kDatabaseFile);
  ReadCSVText(file ? file->view() : std::string_view());
}

}  // namespace game
