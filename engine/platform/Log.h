// Log lines of the whole process: written to stderr and to an optional log file,
// and capturable by tests. In the file each line starts with its UTC time stamp
// ("2026-05-01T12:00:00.000Z "); the file rotates once it has grown past
// kRotateBytes: FILE becomes FILE.1, FILE.1 becomes FILE.2, and so on, keeping
// kKeptFiles old ones.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

inline constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
inline constexpr int kKeptFiles = 3;

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);
void write(Level level, std::string_view line);

// Also append every line to this file (created if missing; rotated first when it
// is already past kRotateBytes). Empty path turns it off.
// Returns false, with the reason logged to stderr, when the file cannot be opened.
bool setLogFile(const std::filesystem::path& file);

// Silences stderr (tests, benchmarks); lines still reach the file and captures.
void setEchoToStderr(bool echo);

struct Line {
  Level level;
  std::string text;
};

// The time stamp a file line starts with, for `time` (UTC, milliseconds).
std::string timeStamp(std::chrono::system_clock::time_point time);

// Collects every line written while it lives (nested captures each see all lines).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  std::vector<std::string> texts() const;
  // Number of lines whose text equals `text` exactly.
  int count(std::string_view text) const;
  bool contains(std::string_view text) const { return count(text) > 0; }
  void clear() { lines_.clear(); }

 private:
  friend void write(Level, std::string_view);
  std::vector<Line> lines_;
};

}  // namespace engine::log
