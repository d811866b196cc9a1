// The daily history kept on disk: "daily.json" in the persistent-data
// directory, beside the achievement counters, written whole (atomically) after
// every daily result and reported as every stored file is (StoredFiles.h): a
// failed save is said once and kept in memory until the next one works; a file
// that is not a daily history is set aside and the history starts empty.
//
// The file is the history's own JSON form (DailyHistory::toJson) with two more
// keys: "shares", per date and game the spoiler-free result text SHARE copies,
// and "figures", per date and game the result's figure: the guess card's
// elements uncovered at the answer, the run's right calls, the quiz hints bought.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/daily/DailyHistory.h"

namespace game::daily {

struct StoredDaily {
  DailyHistory history;
  std::map<Date, std::array<std::string, kModes>, DateOrder> shares;  // by Mode; "" none
  std::map<Date, std::array<int, kModes>, DateOrder> figures;         // by Mode; -1 none
  const std::string& shareOf(const Date& date, Mode mode) const;
  std::optional<int> figureOf(const Date& date, Mode mode) const;
  void keep(const Date& date, Mode mode, const std::string& share, int figure);
  friend bool operator==(const StoredDaily&, const StoredDaily&) = default;
};

std::string toJson(const StoredDaily& stored);
// None, with `error` set, when the text is not a daily history.
std::optional<StoredDaily> storedFromJson(std::string_view text, std::string& error);

// The persistent-data directory + "/daily.json".
std::filesystem::path storePath();
// The file: empty when missing; a bad one is set aside (logged, noticed).
StoredDaily loadStore();
// Writes the file; false after a failure (reported; the caller keeps its copy).
bool saveStore(const StoredDaily& stored);
// The game's save: queued for the stored files' writer thread (StoredFiles.h),
// written the same way within milliseconds; a failure is reported when it happens.
void saveStoreSoon(const StoredDaily& stored);

}  // namespace game::daily
