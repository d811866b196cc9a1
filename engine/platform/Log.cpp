// Log lines: stderr, an optional file, and the captures of tests.
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine::log {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool echo = true;
  std::vector<Capture*> captures;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* prefix(Level level) {
  switch (level) {
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
  }
  return "";
}

}  // namespace

void write(Level level, std::string_view line) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.echo) std::cerr << prefix(level) << line << '\n';
  if (s.file.is_open()) {
    s.file << prefix(level) << line << '\n';
    s.file.flush();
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
  if (file.empty()) return true;
  s.file.open(file, std::ios::app);
  if (!s.file) {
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
