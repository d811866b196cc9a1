// The menu scene's hub: loads the profile, runs the start-up checks, removes an
// earlier edition's files and reads the player database into the shared data;
// then hides the loading panel once the leaderboard has loaded or failed, and
// serves the menu's buttons (play, panels, consent, rating, links, press feedback).
// The start-up and the buttons' operations are the menu's (game/menu/
// PersistentManagerStart.cpp); the database read and the old files' removal are
// data (here, in game/data).
#pragma once

#include <cstddef>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/DatabaseRead.h"
#include "game/data/JugadorZan.h"
#include "game/data/StartingCoins.h"
#include "game/ui/View.h"

namespace engine {
class AsyncOperation;
class AudioSource;
class Button;
class GameObject;
class Image;
class Routine;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class Functions;
class Player;

// Why the player database stopped being read: the 1-based line and the reason,
// or line 0 for the file as a whole (unreadable, no records).
struct CsvError {
  std::size_t line = 0;
  std::string why;
  // "line L: why", or "why" alone for line 0.
  std::string describe() const { return line == 0 ? why : "line " + std::to_string(line) + ": " + why; }
  // "FILE line L: why", or "FILE: why".
  std::string describeIn(std::string_view file) const {
    return std::string(file) + (line == 0 ? ": " : " ") + describe();
  }
};

// The hub's parts, set by the menu's builder: the click sound, the home's play
// entries, categories, links and notice, the top bar's labels, the overlays.
struct HubView {
  engine::Handle<engine::AudioSource> click;
  std::vector<engine::Handle<engine::Image>> btnCartas;  // gold, silver, bronze, special
  engine::Handle<engine::GameObject> panelLoading;
  engine::Handle<engine::GameObject> btnRanking;
  engine::Handle<engine::GameObject> imageRate;
  engine::Handle<engine::Text> txtMonedas;
  engine::Handle<engine::Text> txtNameUsuario;
  engine::Handle<engine::GameObject> panelCartas;
  engine::Handle<engine::GameObject> panelGDPR;
  engine::Handle<engine::GameObject> btnMenuRating;
  engine::Handle<engine::GameObject> btnMenuGames;
  // The menu's play entries, and the message shown instead of a game when the
  // database holds no card to draw.
  std::vector<engine::Handle<engine::Button>> btnsJugar;
  engine::Handle<engine::GameObject> txtSinDatos;

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, click, btnCartas, panelLoading, btnRanking, imageRate, txtMonedas, txtNameUsuario, panelCartas,
              panelGDPR, btnMenuRating, btnMenuGames, btnsJugar, txtSinDatos);
  }
};

// The parts are the hub's own fields (HubView), under the names the rest of the
// game uses; a free-standing hub (a database reader) has none of them.
class PersistentManager : public engine::Component, public HubView {
 public:
  // The packaged player database.
  static constexpr std::string_view kDatabaseFile = "players_21.csv";

  // The guess game's build index, loaded by Jugar.
  static constexpr int kGuessScene = 1;
  // The rating prompt shows after more than this many right answers.
  static constexpr std::int32_t kRatingAciertos = 50;
  static constexpr std::int32_t kStartingCoins = game::kStartingCoins;
  static constexpr std::int32_t kRatingReward = 1000;

  engine::Handle<DataManager> d;  // the menu scene's shared-data holder
  engine::Handle<Functions> f;    // the scene's card drawing component (found at start when unset)


  // Set at start: the live profile (DataManager::jugador).
  Player* jugador = nullptr;

  // Hides the loading panel at once when the holder's leaderboard load is over.
  void awake() override;
  // The start-up: profile, checks, user name, old files, coins, database.
  void start() override;
  // Hides the loading panel once the leaderboard has loaded or failed.
  void update(float deltaTime) override;

  // The start-up checks, in order: consent, rating, coins, user name, old files.
  void Comprobaciones();
  // Shows the consent panel until it has been accepted.
  void SetGDPR();
  void ComprobarRate();
  void SetPuntos();
  void SetNomUsuario();

  // Starts the guess game: loads scene 1 in the background, logging its progress
  // once per frame. Refused (logged) while a load runs or when there is no card.
  void Jugar();
  // Loads a scene at once.
  void CargarNuevaEscena(std::int32_t indexEscena);
  void ButtonGuess(bool show);
  static void AbrirPanel(engine::GameObject& go);
  static void CerrarPanel(engine::GameObject& go);
  // The consent panel's accept button.
  void SetGDPR(engine::GameObject& btn);
  // The rating reward: "rate21" 1, 1000 coins, saved; the prompt and the menu's
  // rating button go away, so one prompt pays once.
  void VotarJuego();
  void RatingCanceled();
  static void IrALink(std::string_view url);
  void IraLink(std::string_view link);
  // A short press: the scale dips by 0.05 and comes back to the object's rest
  // scale (kept across taps while the feedback runs); the kit's dip, which
  // every menu button gives on its own.
  void GameFeel(engine::GameObject& go);
  // Toggles the look of category button n (0 gold, 1 silver, 2 bronze, 3 special).
  void CambiarCartas(std::int32_t n);

  // ReadCSVFiles; when it gives no card (the file missing, unreadable, empty or
  // bad from its first line) also logs that there is no card to play with.
  void LeerBaseDeDatos();
  // True when the database holds at least one card to play with.
  bool HayCartas() const;

  // Reads the packaged "players_21.csv" into d->lJugadores, then logs every club
  // without a crest sprite. An unreadable file, a bad line or a file without
  // records is returned and kept in d->databaseError for the screens to show.
  // Takes the read started by ReadDatabaseAhead for this holder, when there is one.
  std::optional<CsvError> ReadCSVFiles();
  // Starts reading the packaged database on a thread of its own, with the crest
  // check against `escudos`; nothing is logged until ReadCSVFiles takes it.
  static std::future<DatabaseRead> ReadDatabaseAhead(std::vector<engine::Sprite> escudos);
  // ReadCSVFiles after the file has been fetched: appends the records of `text`
  // to d->lJugadores; on a bad line logs the error and stops there (records before
  // it stay, no crest check), otherwise runs the crest check. Sets or clears
  // d->databaseError.
  std::optional<CsvError> ReadCSVText(std::string_view text);

  // The database layout itself, with no engine: appends one record per data line
  // of `text` to `into`, in file order, and stops at the first bad or short line.
  // Header lines (column 0 "player_id"), lines with an empty column 1 and empty
  // lines give no record; a UTF-8 byte-order mark at the start is skipped; a text
  // that gives no record at all is an error (line 0). Large texts are read in
  // parts by the engine's worker pool; the call returns when every part is read.
  static std::optional<CsvError> ParseCSVText(std::string_view text, std::vector<JugadorZan>& into);
  // The crest check: one log line holding the club name for every record whose
  // club has no sprite in `escudos`. Returns the number of such records.
  static std::size_t ComprobarEscudos(const std::vector<JugadorZan>& jugadores,
                                      const std::vector<engine::Sprite>& escudos);

  // Deletes the five files of the earlier edition, once.
  void DeleteOldData();

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  engine::Routine CargarEscena(std::int32_t indexEscena);
  void MostrarMonedas();
  void BloquearJuegos();

  // Whether the start-up found a stored profile (the starting coins are then
  // never granted over it).
  bool perfilCargado_ = false;
  bool rankingOculto_ = false;  // the leaderboard entry was hidden by a failed load
  bool cargando_ = false;       // an asynchronous scene load is running
};

}  // namespace game
