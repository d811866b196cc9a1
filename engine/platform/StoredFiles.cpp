// Reading, setting aside and saving stored files, with one way of reporting.
#include "engine/platform/StoredFiles.h"

#ifndef __EMSCRIPTEN__
#include <pthread.h>
#endif

#include <mutex>
#include <set>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/SetAside.h"

namespace engine::stored {
namespace {

struct Failures {
  std::mutex mutex;
  std::set<std::string, std::less<>> unsaved;
};

Failures& failures() {
  static Failures f;
  return f;
}

std::string folderOf(const std::filesystem::path& file) {
  const auto dir = file.parent_path();
  return dir.empty() ? std::string(".") : dir.string();
}

struct Words {
  std::mutex mutex;
  NoticeWords words;
};

Words& words() {
  static Words w;
  return w;
}

// The notice for `pattern`, its "{}" filled in order; `what` in the player's words.
std::string notice(std::string NoticeWords::*pattern, std::string_view what, std::string_view folder,
                   std::string_view detail) {
  Words& w = words();
  std::lock_guard lock(w.mutex);
  const std::string name = w.words.name ? w.words.name(what) : std::string(what);
  std::string out;
  const std::string& text = w.words.*pattern;
  const std::string_view parts[] = {name, folder, detail};
  std::size_t next = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "{}") == 0 && next < std::size(parts)) {
      out += parts[next++];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// What the player is told: the system's own words ("No space left on device")
// rather than the whole technical line.
std::string shortReason(const std::exception& error) {
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) return system->code().message();
  return error.what();
}

#ifndef __EMSCRIPTEN__
// The one writer thread of the stored files, made with the first queued save and
// never destroyed (the game flushes it when it ends).
SaveQueue& queue() {
  static SaveQueue* const made = [] {
    auto* q =
        new SaveQueue([](const SaveQueue::Save& s) { writeFileAtomically(s.file, s.bytes, Durability::Flushed); },
                      [](const SaveQueue::Save& s, const std::exception* error) {
                        if (error) {
                          saveFailed(s.what, s.file, *error);
                        } else {
                          saveWorked(s.what, s.file);
                        }
                      });
    // A forked child (the kill tests' games) gets a writer of its own.
    ::pthread_atfork([] { queue().beforeFork(); }, nullptr, [] { queue().afterForkInChild(); });
    return q;
  }();
  return *made;
}
#endif

}  // namespace

void saveSoon(std::string_view what, const std::filesystem::path& file, std::string bytes) {
#ifdef __EMSCRIPTEN__
  save(what, file, bytes);
#else
  queue().put({std::string(what), file, std::move(bytes)});
#endif
}

void flush() {
#ifndef __EMSCRIPTEN__
  queue().flush();
#endif
}

bool pending(const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
  (void)file;
  return false;
#else
  return queue().pending(file);
#endif
}

std::optional<std::string> read(std::string_view what, const std::filesystem::path& file, std::size_t maxBytes) {
  flush();  // a queued save of this file is newer than what is on disk
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(file, ec);
  if (ec || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  try {
    return readWholeFile(file, maxBytes);
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
    setAside(what, file, error.what());
    return std::nullopt;
  }
}

std::optional<std::filesystem::path> setAside(std::string_view what, const std::filesystem::path& file,
                                              std::string_view reason) {
  std::error_code ec;
  std::optional<std::filesystem::path> copy = setAsideCorrupt(file, ec);
  const std::string head = std::string(what) + " in " + file.string() + " could not be used (" +
                           std::string(reason) + ")";
  if (copy) {
    log::warning(head + "; set aside as " + copy->string() + "; starting again");
    notices::post(notice(&NoticeWords::unusableKept, what, folderOf(file), copy->filename().string()));
  } else {
    log::error(head + " and could not be set aside (" + ec.message() + "); starting again");
    notices::post(notice(&NoticeWords::unusable, what, folderOf(file), ec.message()));
  }
  return copy;
}

bool save(std::string_view what, const std::filesystem::path& file, std::string_view bytes,
          Durability durability) {
  // A queued save of this file must not land over this newer one.
  if (pending(file)) flush();
  try {
    writeFileAtomically(file, bytes, durability);
  } catch (const std::exception& error) {
    saveFailed(what, file, error);
    return false;
  }
  saveWorked(what, file);
  return true;
}

void saveFailed(std::string_view what, const std::filesystem::path& file, const std::exception& error) {
  log::error(std::string(what) + " could not be saved to " + file.string() + ": " + error.what() +
             "; kept in memory, saved again at the next change");
  Failures& f = failures();
  bool first = false;
  {
    std::lock_guard lock(f.mutex);
    first = f.unsaved.emplace(what).second;
  }
  // One notice while the trouble lasts, not one per save.
  if (first) {
    notices::post(notice(&NoticeWords::unsaved, what, folderOf(file), shortReason(error)));
  }
}

void saveWorked(std::string_view what, const std::filesystem::path& file) {
  Failures& f = failures();
  std::lock_guard lock(f.mutex);
  const auto it = f.unsaved.find(what);
  if (it == f.unsaved.end()) return;
  f.unsaved.erase(it);
  log::info(std::string(what) + " saved again to " + file.string());
}

bool unsaved(std::string_view what) {
  Failures& f = failures();
  std::lock_guard lock(f.mutex);
  return f.unsaved.find(what) != f.unsaved.end();
}

void reset() {
  flush();  // no report of a save queued before may come after
  Failures& f = failures();
  std::lock_guard lock(f.mutex);
  f.unsaved.clear();
}

void setNoticeWords(NoticeWords given) {
  Words& w = words();
  std::lock_guard lock(w.mutex);
  w.words = std::move(given);
}

}  // namespace engine::stored
