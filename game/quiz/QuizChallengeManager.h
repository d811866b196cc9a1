// The league quiz challenge of the menu scene: six leagues of players unlocked
// by the total of solved names, a level grid of mini cards per league, and the
// letter puzzle in which a player's name is spelled from letter buttons, with
// three hints bought with coins. Solved names are kept in the profile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/JugadorZan.h"
#include "game/data/Player.h"
#include "game/ui/View.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class Functions;

// The parts the quiz reads and changes, by the names it gives them.
struct QuizView {
  engine::Handle<engine::GameObject> panelPrincipalLevels;  // the league list
  engine::Handle<engine::GameObject> panelQuizGame;         // the puzzle
  engine::Handle<engine::GameObject> panelCompleted;        // "SOLVED!"
  engine::Handle<engine::AudioSource> sonidoAcierto;
  engine::Handle<engine::AudioSource> sonidoFallo;
  engine::Handle<engine::AudioSource> sonidoClick;
  engine::Handle<engine::GameObject> gridLevelCartasMini;   // the level grid's card buttons
  engine::Handle<engine::GameObject> gridLetrasRespuesta1;  // the answer slots, two rows
  engine::Handle<engine::GameObject> gridLetrasRespuesta2;
  engine::Handle<engine::GameObject> gridLetrasRandom;  // the letter buttons
  // The slots the open name uses, row by row (empty until a puzzle opens).
  std::vector<engine::Handle<engine::Button>> botonesGrid1;
  std::vector<engine::Handle<engine::Button>> botonesGrid2;
  engine::Handle<engine::GameObject> cartaQuizGame;
  engine::Handle<engine::GameObject> btnBack;
  engine::Handle<engine::GameObject> btnHome;
  engine::Handle<engine::Text> txtPuntosChallenge;  // "solved/192"
  engine::Handle<engine::Text> txtPuntosPlayer;     // the coins
  engine::Handle<engine::Button> btnPistaResultado;
  engine::Handle<engine::Button> btnPistaDelete;
  engine::Handle<engine::Button> btnPistaLetra;
  engine::Handle<engine::Button> btnRestart;        // CLEAR
  engine::Handle<engine::GameObject> panelRefused;  // "NOT THE NAME" (scale 1 for a moment after a refused name)

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, panelPrincipalLevels, panelQuizGame, panelCompleted, sonidoAcierto, sonidoFallo, sonidoClick,
              gridLevelCartasMini, gridLetrasRespuesta1, gridLetrasRespuesta2, gridLetrasRandom, botonesGrid1,
              botonesGrid2, cartaQuizGame, btnBack, btnHome, txtPuntosChallenge, txtPuntosPlayer,
              btnPistaResultado, btnPistaDelete, btnPistaLetra, btnRestart, panelRefused);
  }
};

class QuizChallengeManager : public engine::Component {
 public:
  engine::Handle<DataManager> dm;
  engine::Handle<Functions> f;
  // The six rosters, "NAME.id" each, in challenge-number order.
  std::vector<std::string> premierLeague, LaLiga, SerieA, Bundesliga, Brazil, France;
  // Set by the screen's builder.
  QuizView view;
  std::vector<JugadorZan*> lJugadoresCargar;  // the open league's records, in roster order
  std::string respuestaJugador;
  std::int32_t botonesCompletos = 0;
  std::int32_t codeJugadorActual = 0;
  std::int32_t filaUno = 0;
  std::int32_t filaDos = 0;
  bool letrasQuitadas = false;
  std::int32_t puntosTotales = 0;
  bool nuevoAcierto = false;

  // The live profile (DataManager::jugador): the quiz reads and changes it in place.
  static Player& jug();

  void start() override;

  // Levels and progress.
  void CargarLevel(int numChallenge);
  void LevelLocked(engine::GameObject& go);
  void ButtonBack(engine::GameObject& btn);
  void GoHome(engine::GameObject& btn);
  void LoadPuntosTotalesChallenge();
  void CargarPanelTop();
  void ComprobarAciertos();
  int CargarAciertosNivel(const std::vector<std::string>& lJugNivel) const;
  void CargarSliderScore(engine::Slider& slider, int score);
  void DesbloqueosNivel(engine::GameObject& pLocked);
  std::vector<JugadorZan*> ListaJugadores(int numChallenge);
  void CargarDatosGrid(const std::vector<JugadorZan*>& lJugadoresNivel);
  void AnimarGridLevel();
  void ReiniciarNivelesChallenge();

  // The letter puzzle.
  void CargarPanelQuizGame(int nBoton);
  void SetBotonesGridRespuesta(int nBoton);
  void SetLetrasAleatorias();
  static std::string GetLetter();
  void AnimarPanelQuiz();
  void LetraElegida(engine::GameObject& buttonObj);
  void LetraDevuelta(engine::GameObject& buttonObj);
  void Borrar();
  void ComprobarNombre();
  void BloquearBotonesEnAcierto();
  void CargarNivelCompleted();
  void ReiniciarGameQuiz();
  // A typed letter places the first letter button showing it, as a tap would;
  // Backspace returns the letter placed last.
  void TeclaLetra(const std::string& letter);
  void TeclaBorrar();

  // Hints.
  void ComprobarPistasDisponibles();
  void MostrarLetra();
  void QuitarLetras();
  void Resolver();

  // The daily play (daily::DailySession), QuizDaily.cpp: opens the day's league
  // and name straight away, counts the hints bought, and hands back the result
  // (solved, or left unsolved), then the menu starts again with the daily panel.
  void JugarDiario();
  void ResultadoDiario(bool resuelto);
  bool diario() const { return diario_; }

  // Whether a solved puzzle is waiting for its 1.25 s before it is recorded.
  bool solvePending() const { return pendingSolve_.has_value(); }

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  const std::vector<std::string>* roster(int numChallenge) const;
  std::vector<engine::Button*> cardButtons() const;
  std::vector<engine::Button*> letterButtons() const;
  engine::GameObject* levelScreen() const;
  int answerLength() const { return filaUno + filaDos; }
  bool completedShown() const;
  void setCardRevealed(bool revealed);
  void playSound(engine::Handle<engine::AudioSource>& sound);
  void save();
  engine::Handle<engine::Button> targetSlot() const;
  // Records the pending solve: coins, the code, the save, the grid.
  void commitSolve();

  std::vector<std::string> respuesta_;  // respuestaJugador letter by letter
  std::optional<std::int32_t> pendingSolve_;
  std::vector<engine::Handle<engine::Button>> placedOrder_;  // slots in the order the player filled them
  bool loggedBadEntries_ = false;
  bool diario_ = false;    // the open puzzle is the daily play's
  int pistasDiarias_ = 0;  // hints bought in it
};

}  // namespace game
