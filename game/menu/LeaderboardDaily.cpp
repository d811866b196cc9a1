// The daily boards: their locations, the sending of a day's result and the
// panel's switch between the top 25 and today's boards.
#include "game/menu/LeaderboardDaily.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "game/daily/DailyDate.h"
#include "game/menu/NameForm.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/User.h"
#include "services/cloud/Settings.h"
#include "services/dbpath/DateKey.h"
#include "game/ui/Tr.h"

namespace game {

// Takes a day's result to its board and shows today's boards on the rows that the top 25 uses. A
// result goes through the scene's PlayerScore when there is one; otherwise it is checked here,
// stored as pending and then written once. On the panel everything follows from game_: ShowDaily
// sets it and subscribes, HandleDaily fills the rows from each snapshot, and ShowAllTime clears it
// and hands the rows back. Both paint() and sayOverRows() read game_, so it has to change before
// they are called.
std::string dailyBoard(std::string_view date, std::string_view game) {
  return std::string(kDailyNode) + "/" + std::string(date) + "/" + std::string(game);
}

// Cuts the location at its first slash after the node: "daily/2024-05-01/quiz" leaves
// "2024-05-01/quiz", then the date and "quiz". A further slash stays in the game part, so "quiz/x"
// matches no key and is refused.
std::string dailyBoardRefusal(std::string_view board) {
  const std::string prefix = std::string(kDailyNode) + "/";
  if (board.substr(0, prefix.size()) != prefix) return "not a daily board";
  const std::string_view rest = board.substr(prefix.size());
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos) return "not a daily board";
  if (!pq::dbpath::dateKeyDays(rest.substr(0, slash))) return "the date is not a date written YYYY-MM-DD";
  const std::string_view game = rest.substr(slash + 1);
  const bool known =
      std::any_of(kDailyGames.begin(), kDailyGames.end(), [game](const DailyGame& g) { return game == g.key; });
  return known ? "" : "the game is not a daily game";
}

DailySubmit submitDailyScore(engine::World& world, const std::string& date, const std::string& game,
                             std::int32_t score) {
  // With a PlayerScore in the scene the whole job is its own, and the checks below are not run
  // here.
  if (auto* scorer = world.findObjectOfType<PlayerScore>()) return scorer->submitDaily(date, game, score);
  // No leaderboard in this scene: kept, sent once now without waiting for the
  // answer, and again by the next leaderboard that starts (a repeat writes
  // the same entry).
  const std::string board = dailyBoard(date, game);
  // A board problem and a negative score share this branch. When both are wrong, the board's
  // reason is the one logged, because the score is named only if the refusal is empty.
  if (auto refusal = dailyBoardRefusal(board); !refusal.empty() || score < 0) {
    engine::log::warning("leaderboard: the daily result is not sent (" +
                         (refusal.empty() ? std::string("a negative score") : refusal) + ")");
    return DailySubmit::Refused;
  }
  // The name becomes a key in the database path, so one that keyRefusal() rejects counts as no
  // name at all. Nothing is stored on disk in this case.
  const std::optional<std::string> name = PlayerScore::boardName();
  if (!name || !keyRefusal(*name).empty()) {
    engine::log::info("leaderboard: the daily result of " + game + " is not sent: no leaderboard name yet");
    return DailySubmit::NoName;
  }
  // Stored before the write below, so a write that never gets through still has its copy on disk.
  PendingScores(PendingScores::defaultFile()).add({cloud::settings::databaseUrl(), *name, score, board});
  const auto database = cloud::Database::defaultInstance();
  // The name is the key, so a player has one entry per board and a repeated write replaces it. The
  // outcome of the write is not looked at: the value returned below tells only whether the
  // database is connected now.
  database->rootReference().child(board).child(*name).setRawJsonValueAsync(
      toJson(User(*name, score, engine::device::uniqueIdentifier())));
  return database->connected() ? DailySubmit::Sending : DailySubmit::Kept;
}

// A database set before the start is kept; only a null one is replaced by the default instance.
void DailyBoard::start() {
  if (!database) database = cloud::Database::defaultInstance();
  paint();
}

void DailyBoard::ShowAllTime() {
  // Cleared first: paint() then draws the top 25, and HandleDaily() ignores a daily answer that
  // still arrives.
  game_.reset();
  subscription_ = {};
  if (auto* s = scorer.get()) s->showRows();
  paint();
}

// The caller must pass 0 to 2, since the index goes straight into kDailyGames. Calling it again
// with the same game subscribes anew.
void DailyBoard::ShowDaily(int game) {
  assert(game >= 0 && game < static_cast<int>(kDailyGames.size()));
  game_ = game;
  lastGame_ = game;
  if (!database) database = cloud::Database::defaultInstance();
  if (auto* s = scorer.get()) {
    // Turned off before the rows are blanked, so that PlayerScore stops filling them while a daily
    // board shows.
    s->rowsShown = false;
    // Empty until the board answers, so no row of another board lingers.
    for (std::size_t row = 0; row < s->leaderUsuarios.size(); ++row) {
      if (auto* l = s->leaderUsuarios[row].get()) l->text = "---";
      if (auto* l = s->leaderScores[row].get()) l->text = "";
    }
  }
  sayOverRows("");
  // The date is taken when the board is opened, and the subscription stays on that day's board
  // until ShowDaily() runs again.
  const std::string date = daily::formatDate(engine::clock::today());
  // Ordering by score is ascending, so the last 25 are the highest: of 40 entries, the 15 lowest
  // are left out.
  const cloud::Query query =
      database->getReference(dailyBoard(date, kDailyGames[static_cast<std::size_t>(game)].key))
          .orderByChild("score")
          .limitToLast(kLeaderboardRows);
  subscription_ =
      query.onValueChanged(*this, [this](const cloud::DatabaseError* error, const cloud::DataSnapshot& snapshot) {
        HandleDaily(error, snapshot);
      });
  paint();
}

void DailyBoard::HandleDaily(const cloud::DatabaseError* error, const cloud::DataSnapshot& snapshot) {
  if (!game_) return;
  PlayerScore* s = scorer.get();
  // The snapshot is not read on an error. The line takes the place of the rows, which keep what
  // they last held.
  if (error) {
    engine::log::warning("leaderboard: the daily board did not load: " + error->message);
    sayOverRows(kUnreachable);
    return;
  }
  // Lowest first, as on the top 25: the best goes to the first row.
  const std::vector<LeaderboardEntry> entries = readEntries(snapshot);
  if (s != nullptr) {
    for (std::size_t row = 0; row < s->leaderUsuarios.size(); ++row) {
      const bool filled = row < entries.size();
      // Turns the ascending order round: with 3 entries, row 0 takes index 2 and row 2 takes index
      // 0, while row 3 and those after it show "---".
      const LeaderboardEntry* entry = filled ? &entries[entries.size() - 1 - row] : nullptr;
      if (auto* l = s->leaderUsuarios[row].get()) l->text = entry ? displayName(entry->username) : "---";
      if (auto* l = s->leaderScores[row].get()) l->text = entry ? std::to_string(entry->score) : "";
    }
  }
  // Counts valid entries only, so a board that holds nothing but malformed children also says
  // there are no results.
  sayOverRows(entries.empty() ? kNoResults : "");
}

void DailyBoard::sayOverRows(const char* text) {
  // On the top 25 the line is empty whatever text is passed, which keeps the rows visible there.
  const std::string line = game_ ? tr(text) : "";
  if (auto* empty = txtEmpty.get()) {
    empty->text = line;
    empty->gameObject().setActive(!line.empty());
  }
  if (auto* rows = pRows.get()) rows->setActive(line.empty());
}

void DailyBoard::paint() {
  const bool daily = game_.has_value();
  if (auto* b = btnAllTime.get()) b->color = daily ? unselected : selected;
  if (auto* b = btnDaily.get()) b->color = daily ? selected : unselected;
  if (auto* g = pGames.get()) g->setActive(daily);
  for (std::size_t k = 0; k < btnGames.size(); ++k) {
    // game_ is read only after `daily` has shown that it holds a value.
    if (auto* b = btnGames[k].get()) b->color = daily && *game_ == static_cast<int>(k) ? selected : unselected;
  }
  // Left alone on a daily board: ShowDaily() paints after subscribing, and clearing the line here
  // could wipe one that an answer has already set.
  if (!daily) sayOverRows("");
  const engine::clock::Date today = engine::clock::today();
  const long day = daily::dayNumber(today);
  if (auto* title = txtTitle.get()) {
    // A day number of 0 or less is not printed; the title then falls back to TODAY.
    title->text = !daily ? tr(kAllTimeTitle) : day > 0 ? ui::fill(tr("DAY {}"), ui::number(day)) : tr("TODAY");
  }
  if (auto* subtitle = txtSubtitle.get()) {
    subtitle->text = !daily
                         ? std::string(tr(kAllTimeSubtitle))
                         : ui::fill(tr("Best of today, {}, in {}"), ui::date(today.year, today.month, today.day),
                                    tr(kDailyGames[static_cast<std::size_t>(*game_)].phrase));
  }
}

}  // namespace game
