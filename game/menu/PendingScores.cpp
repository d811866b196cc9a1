// The pending-scores file.
#include "game/menu/PendingScores.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SetAside.h"
#include "game/menu/LeaderboardDaily.h"
#include "game/menu/LeaderboardRules.h"

namespace game {

namespace {

// Larger content is not parsed; load treats it like a malformed file.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

}  // namespace

std::filesystem::path PendingScores::defaultFile() { return engine::paths::persistentDataDir() / kFileName; }

// Damage is handled at two levels: an unfit entry is skipped and the rest are kept, while a file
// without a "writes" array is set aside whole.
std::vector<PendingScore> PendingScores::load() const {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return {};
  std::string why;
  const auto text = engine::readFileIfPresent(file_, &why);
  // With exceptions off, a syntax error yields a discarded value, which fails the is_object test
  // below just as the null value does.
  const nlohmann::json parsed =
      text && text->size() <= kMaxFileBytes ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  std::vector<PendingScore> out;
  if (parsed.is_object() && parsed.contains("writes") && parsed["writes"].is_array()) {
    for (const auto& item : parsed["writes"]) {
      if (!item.is_object()) continue;
      const auto url = item.find("url");
      const auto name = item.find("name");
      const auto score = item.find("score");
      // The types are checked before get, which throws on a mismatch. A score written as 12.0 is
      // not an integer and is skipped.
      if (url == item.end() || !url->is_string() || name == item.end() || !name->is_string() ||
          score == item.end() || !score->is_number_integer())
        continue;
      const auto value = score->get<std::int64_t>();
      // Reading 64 bits first lets a score such as 2147483648 be refused here instead of wrapping
      // in the cast below.
      if (value < 0 || value > INT32_MAX || !keyRefusal(name->get<std::string>()).empty()) continue;
      // Absent in files written before the daily boards: the top 25.
      const auto board = item.find("board");
      std::string boardPath;
      if (board != item.end()) {
        // A bad board drops the entry; falling back to an empty path would send the score to the
        // top 25.
        if (!board->is_string() || !dailyBoardRefusal(board->get<std::string>()).empty()) continue;
        boardPath = board->get<std::string>();
      }
      out.push_back({url->get<std::string>(), name->get<std::string>(), static_cast<std::int32_t>(value),
                     std::move(boardPath)});
    }
    return out;
  }
  // Not ours to read: kept aside for a look, and the scores in it are lost to the game.
  const auto moved = engine::setAsideCorrupt(file_, ec);
  engine::log::error("leaderboard: " + file_.string() + " is unreadable (" + (why.empty() ? "not valid" : why) +
                     "); " + (moved ? "set aside as " + moved->string() : "could not be set aside"));
  return {};
}

bool PendingScores::save(const std::vector<PendingScore>& entries) const {
  nlohmann::json writes = nlohmann::json::array();
  for (const auto& e : entries) {
    nlohmann::json item = {{"url", e.url}, {"name", e.name}, {"score", e.score}};
    // Left out when empty, which load reads back as the top 25.
    if (!e.board.empty()) item["board"] = e.board;
    writes.push_back(std::move(item));
  }
  try {
    // dump throws on strings that are not valid UTF-8, so it sits inside the try with the write.
    engine::writeFileAtomically(file_, nlohmann::json{{"writes", writes}}.dump(1) + "\n");
    return true;
  } catch (const std::exception& e) {
    engine::log::error(std::string("leaderboard: the unsent score could not be kept: ") + e.what());
    return false;
  }
}

bool PendingScores::add(const PendingScore& score) const {
  std::vector<PendingScore> entries = load();
  // The score is not compared, so a later lower one also replaces a higher one. Erasing and
  // appending makes the entry the newest.
  std::erase_if(entries, [&](const PendingScore& e) {
    return e.url == score.url && e.board == score.board && e.name == score.name;
  });
  entries.push_back(score);
  // Entries run from oldest to newest, so the front goes first: a 17th entry pushes out the first.
  while (entries.size() > kMaxPending) {
    engine::log::warning("leaderboard: too many unsent scores; the oldest (" + entries.front().name + ", " +
                         std::to_string(entries.front().score) + ") is dropped");
    entries.erase(entries.begin());
  }
  return save(entries);
}

void PendingScores::remove(const PendingScore& score) const {
  std::vector<PendingScore> entries = load();
  const auto before = entries.size();
  // Equality includes the score: if 50 was sent and 70 has since been stored under the name, 70
  // stays.
  std::erase(entries, score);
  if (entries.size() == before) return;
  std::error_code ec;
  if (entries.empty()) {
    std::filesystem::remove(file_, ec);
    // If the file cannot be deleted, the empty list is written over it so the removed entry does
    // not return on the next load.
    if (!ec) return;
  }
  save(entries);
}

}  // namespace game
