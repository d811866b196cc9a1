// The higher-or-lower game (scene 2): two cards, a question about one attribute,
// HIGHER or LOWER. Every round is a fresh load of the scene; the running score
// (preference "score") and the carried card (jugadorActual) are the only state
// that crosses the reload.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Keys.h"
#include "engine/ui/Sprite.h"
#include "game/data/JugadorZan.h"
#include "game/ui/View.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class Functions;

// The parts the game reads and changes, by the names it gives them.
struct HigherLowerView {
  engine::Handle<engine::GameObject> carta1;  // card 1's view (see the card views' label order)
  engine::Handle<engine::Image> carta1Tipo;   // card 1's background: its look
  engine::Handle<engine::Image> carta2Tipo;
  engine::Handle<engine::GameObject> carta2;
  engine::Handle<engine::Text> txtNameHas;
  engine::Handle<engine::Text> txtAttribute;  // the asked attribute, as the language words it in the question
  engine::Handle<engine::Text> txtThanName;
  engine::Handle<engine::Text> txtHighScore;
  engine::Handle<engine::Text> txtScore;
  engine::Handle<engine::GameObject> pFin;
  engine::Handle<engine::GameObject> pCorrect;
  engine::Handle<engine::GameObject> pIncorrect;
  engine::Handle<engine::Text> pCorrectScore;
  engine::Handle<engine::Button> btnHigher;
  engine::Handle<engine::Button> btnLower;
  engine::Handle<engine::AudioSource> audioAcierto;
  engine::Handle<engine::AudioSource> audioFallo;
  engine::Handle<engine::GameObject> panelRecord;
  engine::Handle<engine::Text> txtScoreRecord;
  engine::Handle<engine::Text> txtRecord;
  engine::Handle<engine::Text> txtScoreFin;
  // The buttons keys press: CONTINUE on the right-answer panel, NEW GAME on the end panel.
  engine::Handle<engine::Button> btnContinue;
  engine::Handle<engine::Button> btnNewGame;
  // The way out during play (hidden once the game is lost).
  engine::Handle<engine::GameObject> btnSalir;

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, carta1, carta1Tipo, carta2Tipo, carta2, txtNameHas, txtAttribute, txtThanName, txtHighScore,
              txtScore, pFin, pCorrect, pIncorrect, pCorrectScore, btnHigher, btnLower, audioAcierto, audioFallo,
              panelRecord, txtScoreRecord, txtRecord, txtScoreFin, btnContinue, btnNewGame, btnSalir);
  }
};

class HigherLowerManager : public engine::Component {
 public:
  // Set by the scene.
  HigherLowerView view;
  std::vector<engine::Sprite> tipoCartas;  // card backgrounds by look index

  // The round's two cards.
  JugadorZan jugadorCarta1;
  JugadorZan jugadorCarta2;
  std::int32_t puntosGanados = 0;
  // The asked attribute's word ("PACE", one of hl::attributeWord's): what the
  // round compares and scores, whatever language the question is shown in.
  std::string atributo;
  engine::Handle<DataManager> data;
  std::int32_t highscore = 0;
  // Draws the cards' photo, flag and crest from the shared sprite tables.
  engine::Handle<Functions> f;

  // The card the next round takes as card 1, kept by value: the shared data it
  // came from is replaced at every menu start. Cleared only by ReiniciarJuego.
  static inline std::optional<JugadorZan> jugadorActual;
  // Whether the leaderboard's load failed (PlayerScore.cargarError): no offer then.
  static bool leaderboardLoadFailed();

  void start() override;

  void AnimacionesInicioCartas();
  void CargarCartas();
  void CargarStats();
  void CargarTipoCartas(const JugadorZan& jugador, engine::Image& carta,
                        const std::vector<engine::Text*>& txtValues);
  void AtributoAlAzar();
  void AsignarPuntos();
  void ComprobarAcierto(int selected);
  void MostrarCarta2Stats();
  void SumarPuntos();
  void Continue();
  void onCompleteFunc();
  void ButtonClick(engine::GameObject& go);
  static void CerrarPanel(engine::GameObject& go);
  void ReiniciarJuego();
  void CargarEscena();
  // Leaving during play (the "leave the game?" question answered): the running
  // score is banked as a lost game banks it (coins, best score), then the menu
  // loads as the end panel's MENU loads it. After a loss: only the menu.
  void SalirDelJuego();
  // Puts the finished game's result line on the clipboard (nothing is sent anywhere).
  bool CopiarResultado();  // false when the clipboard refused it
  // Up or H: HIGHER; Down or L: LOWER; Enter: CONTINUE or NEW GAME.
  void TeclaPulsada(engine::Key key);

  // The daily run (daily::DailySession), HigherLowerManagerDaily.cpp: the day's
  // cards and asked attribute for the round reached, the calls and the result.
  // Each does nothing and returns false when no daily run is on.
  bool CartasDiarias();
  bool AtributoDiario();
  void LlamadaDiaria(int selected, bool right);
  void FinDiario(bool endedWrong);
  // A daily run of this many right calls or more is won.
  static constexpr int kRondasGanadoras = 5;

  // Whether this round was dealt (a deck without two different players cannot).
  bool dealt() const { return dealt_; }

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  std::vector<engine::Text*> labels(engine::Handle<engine::GameObject>& card) const;
  void fillValues(std::vector<engine::Text*>& texts, const JugadorZan& jugador, bool withRating);
  void showPictures(engine::Handle<engine::GameObject>& card, const JugadorZan& jugador);
  void showNotEnoughCards();
  // Keeps the best score and turns `score` into coins, once per game.
  void bankScore(std::int32_t score);
  bool diaria_ = false;  // this round is the daily run's
  bool dealt_ = false;
  bool over_ = false;     // lost: the score is banked
  bool leaving_ = false;  // the menu is loading
  std::optional<std::size_t> indexCarta1_;
};

}  // namespace game
