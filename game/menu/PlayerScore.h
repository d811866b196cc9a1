// The online leaderboard: keeps the 25 best entries of the cloud database's
// "zan21" node on screen, live, and sends the player's score under the chosen
// user name. In the menu scene its start makes the first load (the loading
// panel waits for it); in the game scenes it is the sender behind the
// leaderboard offer. Its class-level load state tells the rest of the game
// whether the leaderboard can be used.
//
// A score is kept on disk (PendingScores) until the database acknowledges it,
// and sent again once the connection is back; the name is fixed in the
// profile only by that acknowledgement.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/Tr.h"
#include "game/ui/View.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/Player.h"
#include "game/menu/LeaderboardDaily.h"
#include "game/menu/LeaderboardRules.h"
#include "game/menu/PendingScores.h"
#include "services/cloud/Database.h"

namespace game {

// How the board stands, as its label says it.
enum class BoardState { Connecting, Live, Offline };
const char* boardStateText(BoardState state);  // "CONNECTING", "LIVE", "OFFLINE"

// The leaderboard's parts, set by the scene: the score to send, the typed name,
// the rows, the board's state (its prefix, then "LIVE", "CONNECTING" or
// "OFFLINE") and what became of the last sending.
struct LeaderboardView {
  engine::Handle<engine::Text> txtScore;           // "SCORE: " and the score to send
  engine::Handle<engine::InputField> tmpNameText;  // the typed name (the name entry's txtArea)
  std::array<engine::Handle<engine::Text>, kLeaderboardRows> leaderUsuarios;  // row 0 = best
  std::array<engine::Handle<engine::Text>, kLeaderboardRows> leaderScores;
  engine::Handle<engine::Text> txtEstado;
  engine::Handle<engine::Text> txtAviso;

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, txtScore, tmpNameText, leaderUsuarios, leaderScores, txtEstado, txtAviso);
  }
};

class PlayerScore : public engine::Component, public LeaderboardView {
 public:
  engine::Handle<DataManager> dm;  // found by type when not set
  std::string prefijoEstado;       // written before the board's state

  std::int32_t playerScore = 0;
  std::string playerName;
  std::optional<cloud::DatabaseReference> reference;  // the database root
  std::int32_t i = kLeaderboardRows - 1;              // the row the next entry goes to
  Player* jugador = nullptr;                          // the shared profile

  // The database used; null: the process's default instance. Tests set it.
  std::shared_ptr<cloud::Database> database;
  // Where unacknowledged scores are kept; empty: the data directory's file.
  std::filesystem::path pendingFile;
  // Whether the rows show the top 25; false while the panel shows a daily
  // board (DailyBoard) in them. The top 25 is followed all the same.
  bool rowsShown = true;

  // Process-wide load state.
  static inline bool cargarRanking = false;  // a full snapshot has been shown
  static inline bool cargarError = false;    // the last load failed or the node was short; a full board clears it
  static inline bool nuevosDatos = false;    // a score is being sent: snapshots are ignored
  static inline std::array<std::optional<std::string>, kLeaderboardRows> nomUsuarios{};
  static inline bool conexionFallida = false;  // the last notification was an error
  static inline bool conectado = false;        // the database was reachable at the last frame

  static BoardState estado();

  // What the last press of SEND did: sent (waiting for the answer), kept for
  // later (not connected), or nothing sent (a score of 0, a name refused).
  enum class Envio { Ninguno, Enviando, Pendiente, Rechazado };
  static inline Envio ultimoEnvio = Envio::Ninguno;

  // The messages of a sending.
  static constexpr const char* kAvisoCero = N_("A score of 0 is not sent: play a game first");
  static constexpr const char* kAvisoPendiente = N_("Saved: will be sent when online");
  static constexpr const char* kAvisoEnviado = N_("Sent to the leaderboard");

  void start() override;
  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;

  // Subscribes HandleValueChanged to the 25 best entries (one more
  // subscription each call; earlier ones stay).
  void GetUsers();
  // Fills the rows from a snapshot, lowest score at row 24 upwards.
  void HandleValueChanged(const cloud::DatabaseError* error, const cloud::DataSnapshot& snapshot);
  // Sends the player's score (bound to the send button).
  void EnviarPuntos();
  // Writes one entry at "zan21"/name, replacing it whole; kept on disk until acknowledged.
  void WriteNewUser(const std::string& name, std::int32_t score);
  // Sends a day's result to its daily board (see submitDailyScore).
  DailySubmit submitDaily(const std::string& date, const std::string& game, std::int32_t score);
  // Shows the last top 25 in the rows again (rowsShown set).
  void showRows();

  // The name scores go under: the profile's, else one chosen and kept unsent.
  static std::optional<std::string> boardName(const std::filesystem::path& pendingFile = {});

  // The name of a score kept for this server, when the profile has none yet.
  static std::optional<std::string> pendingName(const std::filesystem::path& file = {});

  // Back to the start values (tests; a new run of the process).
  static void resetLoadState();

 private:
  PendingScores pending() const;
  void send(const PendingScore& score);
  void answered(const PendingScore& score, const cloud::DatabaseError* error);
  void sendPending();
  void say(const std::string& text);
  void fillRows();
  std::vector<LeaderboardEntry> shownEntries_;  // the last full top 25, lowest first
  std::vector<cloud::Subscription> subscriptions_;
  std::vector<cloud::Subscription> writes_;
  int inFlight_ = 0;
};

}  // namespace game
