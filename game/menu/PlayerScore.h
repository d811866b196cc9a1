// The online leaderboard: keeps the 25 best entries of the cloud database's
// "zan21" node on screen, live, and sends the player's score under the chosen
// user name. In the menu scene its start makes the first load (the loading
// panel waits for it); in the game scenes it is the sender behind the
// leaderboard offer. Its class-level load state tells the rest of the game
// whether the leaderboard can be used.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/View.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/Player.h"
#include "game/menu/LeaderboardRules.h"
#include "services/cloud/Database.h"

namespace game {

// The leaderboard's parts, set by the scene: the score to send, the typed name, the rows.
struct LeaderboardView {
  engine::Handle<engine::Text> txtScore;           // "SCORE: " and the score to send
  engine::Handle<engine::InputField> tmpNameText;  // the typed name (the name entry's txtArea)
  std::array<engine::Handle<engine::Text>, kLeaderboardRows> leaderUsuarios;  // row 0 = best
  std::array<engine::Handle<engine::Text>, kLeaderboardRows> leaderScores;

  template <class Fn>
  void each(Fn&& fn) {
    eachPart(*this, fn);
  }
  template <class Fn>
  void each(Fn&& fn) const {
    eachPart(*this, fn);
  }

 private:
  template <class Self, class Fn>
  static void eachPart(Self& v, Fn& fn) {
    using ui::Part;
    fn("txtScore", v.txtScore, Part::Required);
    fn("tmpNameText", v.tmpNameText, Part::Required);
    for (auto& part : v.leaderUsuarios) fn("leaderUsuarios", part, Part::Required);
    for (auto& part : v.leaderScores) fn("leaderScores", part, Part::Required);
  }
};

class PlayerScore : public engine::Component, public LeaderboardView {
 public:
  engine::Handle<DataManager> dm;  // found by type when not set

  std::int32_t playerScore = 0;
  std::string playerName;
  std::optional<cloud::DatabaseReference> reference;  // the database root
  std::int32_t i = kLeaderboardRows - 1;              // the row the next entry goes to
  Player* jugador = nullptr;                          // the shared profile

  // The database used; null: the process's default instance. Tests set it.
  std::shared_ptr<cloud::Database> database;

  // Process-wide load state.
  static inline bool cargarRanking = false;  // a full snapshot has been shown
  static inline bool cargarError = false;    // a load failed or the node was short; never cleared
  static inline bool nuevosDatos = false;    // a score is being sent: snapshots are ignored
  static inline std::array<std::optional<std::string>, kLeaderboardRows> nomUsuarios{};

  void start() override;
  void remapReferences(const engine::ObjectRemap& remap) override;

  // Subscribes HandleValueChanged to the 25 best entries (one more
  // subscription each call; earlier ones stay).
  void GetUsers();
  // Fills the rows from a snapshot, lowest score at row 24 upwards.
  void HandleValueChanged(const cloud::DatabaseError* error, const cloud::DataSnapshot& snapshot);
  // Sends the player's score (bound to the send button).
  void EnviarPuntos();
  // Writes one entry at "zan21"/name, replacing it whole.
  void WriteNewUser(const std::string& name, std::int32_t score);

  // Back to the start values (tests; a new run of the process).
  static void resetLoadState();

 private:
  std::vector<cloud::Subscription> subscriptions_;
};

}  // namespace game
