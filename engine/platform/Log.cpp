// Log lines: stderr, an optional file, and the captures of tests.
#include "engine/platform/Log.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine::log {
namespace {

// Sends each log line to stderr, to an open log file and to the live captures, all from write(),
// which the level helpers call. One process-wide state holds the file, its byte count and the
// capture list, and its mutex is taken by write(), by the setters and by a capture's construction
// and destruction. The file is rotated when it is opened or when a written line brings it to the
// limit. The mutex is not recursive, so nothing that runs while it is held may log through
// write().
struct LogState {
  std::mutex mutex;
  std::filesystem::path path;
  std::ofstream file;
  std::uintmax_t bytes = 0;  // in the file so far
  bool echo = true;
  std::vector<Capture*> captures;
};

// Never destroyed: a network thread still closing down may log after the
// statics of the exit have gone (each line is flushed as it is written).
LogState& state() {
  static LogState* s = new LogState;
  return *s;
}

const char* prefix(Level level) {
  switch (level) {
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
  }
  return "";
}

// FILE.(kKeptFiles-1) -> FILE.kKeptFiles, ..., FILE -> FILE.1; the oldest goes.
void rotate(const std::filesystem::path& file) {
  std::error_code ec;
  auto numbered = [&](int n) { return std::filesystem::path(file.string() + "." + std::to_string(n)); };
  // The shift runs from the highest number down so that no rename lands on a file still to be
  // moved: .3 goes, .2 becomes .3, .1 becomes .2. Errors are ignored because early runs have no
  // numbered files yet.
  std::filesystem::remove(numbered(kKeptFiles), ec);
  for (int n = kKeptFiles - 1; n >= 1; --n) std::filesystem::rename(numbered(n), numbered(n + 1), ec);
  std::filesystem::rename(file, numbered(1), ec);
}

// Opens s.path for appending, rotating it first when it is past the limit.
bool openFile(LogState& s) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(s.path, ec);
  if (!ec && size >= kRotateBytes) {
    rotate(s.path);
    size = 0;
  }
  s.file.open(s.path, std::ios::app);
  // A missing file makes file_size fail, and its return value is then not a size, so counting
  // starts at 0; otherwise it goes on from what the file already holds.
  s.bytes = ec ? 0 : size;
  return static_cast<bool>(s.file);
}

}  // namespace

std::string timeStamp(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  // The remainder keeps only the part below a second: 1234 ms after the epoch gives second 1 and
  // 234 here, printed as 00:00:01.234Z.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() %
                      1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

void write(Level level, std::string_view line) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.echo) std::cerr << prefix(level) << line << '\n';
  if (s.file.is_open()) {
    const std::string stamped = timeStamp(std::chrono::system_clock::now()) + " " + prefix(level) +
                                std::string(line) + "\n";
    s.file << stamped;
    s.file.flush();
    s.bytes += stamped.size();
    // Checked after writing, so a line is never split between files and the one that reaches the
    // limit stays in the old file.
    if (s.bytes >= kRotateBytes) {
      s.file.close();
      rotate(s.path);
      openFile(s);
    }
  }
  for (Capture* capture : s.captures) capture->lines_.push_back(Line{level, std::string(line)});
}

void info(std::string_view line) { write(Level::Info, line); }
void warning(std::string_view line) { write(Level::Warning, line); }
void error(std::string_view line) { write(Level::Error, line); }

bool setLogFile(const std::filesystem::path& file) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  s.path = file;
  if (file.empty()) return true;
  if (!openFile(s)) {
    // Goes straight to stderr, even with echo off: error() would wait for the mutex this function
    // already holds.
    std::cerr << "error: cannot open log file " << file.string() << '\n';
    return false;
  }
  return true;
}

void setEchoToStderr(bool echo) {
  std::lock_guard lock(state().mutex);
  state().echo = echo;
}

Capture::Capture() {
  std::lock_guard lock(state().mutex);
  state().captures.push_back(this);
}

Capture::~Capture() {
  std::lock_guard lock(state().mutex);
  auto& all = state().captures;
  // Without this, write() would append to a capture that no longer exists.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<std::string> Capture::texts() const {
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (const Line& l : lines_) out.push_back(l.text);
  return out;
}

int Capture::count(std::string_view text) const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace engine::log
