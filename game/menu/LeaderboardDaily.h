// The daily boards: beside the top 25, one board per date and daily game on the
// same database, "daily/DATE/GAME/NAME" with the top 25's entries and owners
// (docs/daily.md, The daily board). A day's counted result goes to its board
// under the player's leaderboard name with submitDailyScore(); the leaderboard
// panel shows today's boards (DailyBoard).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/LeaderboardRules.h"
#include "game/ui/View.h"
#include "services/cloud/Database.h"
#include "game/ui/Tr.h"

namespace engine {
class World;
}

namespace game {

class PlayerScore;

inline constexpr const char* kDailyNode = "daily";

// The daily games: their keys on the board and their names on screen.
struct DailyGame {
  const char* key;
  const char* label;   // its chip
  const char* phrase;  // in a sentence
};
inline constexpr std::array<DailyGame, 3> kDailyGames{{
    {"guess", N_("GUESS"), N_("the guess game")},
    {"higherlower", N_("HIGHER OR LOWER"), N_("higher or lower")},
    {"quiz", N_("QUIZ"), N_("the league quiz")},
}};

// "daily/DATE/GAME".
std::string dailyBoard(std::string_view date, std::string_view game);
// Why `board` is not a daily board's location ("daily/YYYY-MM-DD/GAME" with a
// real date and a daily game); empty when it is.
std::string dailyBoardRefusal(std::string_view board);

// What became of a daily result.
enum class DailySubmit {
  Sending,  // on its way (kept on disk until the database takes it)
  Kept,     // kept on disk, sent when the leaderboard is next reachable
  NoName,   // the player has no leaderboard name yet: nothing sent
  Refused,  // a bad date, game or score: nothing sent (logged)
};

// Sends the result of a day's counted game (`game` a key of kDailyGames,
// `date` the local date "YYYY-MM-DD" the game was for) to that date's board
// under the player's leaderboard name, through the world's leaderboard
// (PlayerScore) when it has one. Kept on disk until the database takes it, like
// a top-25 score. The score: guess, the round's points; higher or lower, the
// run's length; quiz, its points.
DailySubmit submitDailyScore(engine::World& world, const std::string& date, const std::string& game,
                             std::int32_t score);

// The leaderboard panel's parts for the daily boards: the ALL TIME / DAILY
// tabs, the game chips shown with DAILY, the title and the subtitle (which say
// which board shows), and the line shown instead of the rows of an empty or
// unreachable board.
struct DailyBoardView {
  engine::Handle<engine::Image> btnAllTime;  // the tabs' faces: the shown one's in `selected`
  engine::Handle<engine::Image> btnDaily;
  engine::Handle<engine::GameObject> pGames;              // the chips, shown with DAILY
  std::array<engine::Handle<engine::Image>, 3> btnGames;  // in kDailyGames order
  engine::Handle<engine::Text> txtTitle;
  engine::Handle<engine::Text> txtSubtitle;
  engine::Handle<engine::Text> txtEmpty;
  engine::Handle<engine::GameObject> pRows;  // the rows, hidden while the line shows

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, btnAllTime, btnDaily, pGames, btnGames, txtTitle, txtSubtitle, txtEmpty, pRows);
  }
};

// Switches the leaderboard's rows between the top 25 and today's board of one
// daily game, on the rows of the panel's PlayerScore (which stops filling them
// while a daily board shows, and fills them again when ALL TIME comes back).
class DailyBoard : public engine::Component, public DailyBoardView {
 public:
  engine::Handle<PlayerScore> scorer;
  engine::Color selected = engine::Color::white();
  engine::Color unselected = engine::Color::white();
  // The database used; null: the process's default instance. Tests set it.
  std::shared_ptr<cloud::Database> database;

  static constexpr const char* kAllTimeTitle = N_("TOP 25");
  static constexpr const char* kAllTimeSubtitle = N_("Best scores of every player");
  static constexpr const char* kNoResults = N_("No results yet today: play the daily game");
  static constexpr const char* kUnreachable = N_("The daily board cannot be reached");

  void start() override;
  void remapReferences(const engine::ObjectRemap& remap) override;

  // Bound to the tabs and the chips.
  void ShowAllTime();
  void ShowDaily(int game);  // an index of kDailyGames

  // The daily game shown, or none for the top 25.
  std::optional<int> shownGame() const { return game_; }
  // The game DAILY shows: the one last chosen (the first at the start).
  int lastShownGame() const { return lastGame_; }

 private:
  void HandleDaily(const cloud::DatabaseError* error, const cloud::DataSnapshot& snapshot);
  void paint();
  void sayOverRows(const char* text);  // empty: the rows show
  std::optional<int> game_;
  int lastGame_ = 0;  // DAILY shows the game last chosen
  cloud::Subscription subscription_;
};

}  // namespace game
