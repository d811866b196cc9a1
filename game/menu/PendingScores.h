// Scores the leaderboard server has not acknowledged yet, kept on disk
// ("leaderboard-pending.json" in the data directory, replaced atomically) so
// that a score sent while the server is down is neither lost nor shown as sent:
// it goes out when the connection is back, in this run or a later one.
//
// One entry per server address, board and name (a later score under the same
// name replaces the earlier one, as on the board); at most kMaxPending
// entries, the oldest dropped first (and logged). The board is the top 25, or
// a daily board ("daily/DATE/GAME", LeaderboardDaily.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct PendingScore {
  std::string url;  // the server it is for ("" : the board kept on this machine)
  std::string name;
  std::int32_t score = 0;
  std::string board{};  // "" : the top 25; else a daily board, "daily/DATE/GAME"
  friend bool operator==(const PendingScore&, const PendingScore&) = default;
};

class PendingScores {
 public:
  static constexpr std::size_t kMaxPending = 16;  // a few days of daily results beside the top 25
  static constexpr const char* kFileName = "leaderboard-pending.json";

  explicit PendingScores(std::filesystem::path file) : file_(std::move(file)) {}
  // The file in the data directory.
  static std::filesystem::path defaultFile();

  // The entries on disk (none when the file is missing; an unreadable or
  // malformed file is set aside, logged, and read as empty).
  std::vector<PendingScore> load() const;
  // Adds or replaces the entry of that server, board and name. False (logged) when
  // the file could not be written: the score is then not kept.
  bool add(const PendingScore& score) const;
  // Removes exactly that entry (a newer score under the name stays).
  void remove(const PendingScore& score) const;

 private:
  bool save(const std::vector<PendingScore>& entries) const;
  std::filesystem::path file_;
};

}  // namespace game
