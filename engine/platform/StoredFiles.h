// The one way every stored file of the game (the profile, the preferences, the
// achievement counters, the local leaderboard) reports trouble, so that they
// agree on what the player sees and what the log says:
//
// - a save that fails, at once or on the writer thread (saveSoon), (read-only folder, full disk, failed rename) is one error
//   line "<what> could not be saved to <file>: <reason>; kept in memory, saved
//   again at the next change" and one notice for the player; the caller keeps
//   its data in memory and simply saves again next time. A later save that
//   succeeds logs "<what> saved again to <file>". Nothing is thrown.
// - a file that is there but cannot be used (not readable, larger than its
//   bound, a directory, not what it should hold) is set aside under a stamped
//   name (SetAside.h), never replacing an earlier copy, with one warning line
//   "<what> in <file> could not be used (<reason>); set aside as <copy>" and a
//   notice; the store then starts from its defaults.
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AtomicFile.h"

namespace engine::stored {

// The file's content; no value when it is missing (nothing is said) or when it
// is there but cannot be read whole within `maxBytes` (then it is set aside).
std::optional<std::string> read(std::string_view what, const std::filesystem::path& file,
                                std::size_t maxBytes = kMaxWholeFileBytes);

// Sets aside a file whose content cannot be used; the copy's name, or no value
// when it could not be moved (logged as an error: the next save may replace it).
std::optional<std::filesystem::path> setAside(std::string_view what, const std::filesystem::path& file,
                                              std::string_view reason);

// Replaces the file atomically (after a queued save of it); false after a
// failure, reported as above.
bool save(std::string_view what, const std::filesystem::path& file, std::string_view bytes,
          Durability durability = Durability::Flushed);

// Queues the save for the writer thread (SaveQueue.h) and returns at once: the
// bytes are written atomically and durably within milliseconds, newer bytes for
// the same file replacing queued ones, and a failure is reported as above when
// the write fails (the notice shows on the next frame). The web page, on one
// thread, saves at once.
void saveSoon(std::string_view what, const std::filesystem::path& file, std::string bytes);
// Waits until every save queued before is written and reported: before a file is
// read back or moved aside, and when the game ends. read() does it itself.
void flush();
// True while a save of `file` is queued or being written.
bool pending(const std::filesystem::path& file);

// Reports a failed save of `what` (for writers with their own way to the file).
void saveFailed(std::string_view what, const std::filesystem::path& file, const std::exception& error);
// Reports a save that worked: a failure reported before is over.
void saveWorked(std::string_view what, const std::filesystem::path& file);
// True while the last save of `what` failed: memory holds more than the file.
bool unsaved(std::string_view what);
// Waits for the queued saves, then forgets every failure (a test's fresh start).
void reset();

// The words of the notices, each "{}" filled in order (what, folder, then the
// copy's name or the reason): English unless the game, which holds the
// catalogues, gives its own; `name` words a store's `what` the same way.
struct NoticeWords {
  std::string unusableKept = "Could not use {} in {}: the file is kept as {}; starting afresh.";
  std::string unusable = "Could not use {} in {} ({}).";
  std::string unsaved = "Could not save {} in {} ({}). The game goes on and saves again at the next change.";
  std::string (*name)(std::string_view what) = nullptr;
};
void setNoticeWords(NoticeWords words);

}  // namespace engine::stored
