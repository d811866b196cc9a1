// The guess-the-player game (scene 1). One load of the scene is one round: the
// target card is drawn by rating band with two elements uncovered, hints uncover
// the rest on a countdown (CargarPista), and the player picks the name among four
// options. A right answer scores by how few elements were uncovered and how low
// the rating is, and the next round reloads the scene; a wrong one ends the game,
// keeps the best score and turns the score into coins. The running score lives in
// the preference "score" between rounds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Keys.h"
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

class CargarPista;
class DataManager;
class Functions;
class ScoresAttributesManager;

// The parts the game reads and changes, by the names it gives them.
struct GuessView {
  // DatosJugador: the guess card's twelve elements by place
  // (photo, rating, position, flag, crest, pac, sho, pas, dri, def, phy, name).
  std::array<engine::Handle<engine::GameObject>, 12> DatosJugador;
  std::array<engine::Handle<engine::Text>, 4> opcJugadores;  // each inside its own button
  engine::Handle<engine::GameObject> cartaGuess;             // the card Functions draws
  engine::Handle<engine::GameObject> cartaOro;               // carries the card; slides in from the side
  engine::Handle<engine::Text> txtPista;                     // the hint name; its parent is the hint panel
  engine::Handle<CargarPista> cargarPista;                   // the countdown
  engine::Handle<engine::Image> panelResultado;
  engine::Handle<engine::GameObject> panelRecord;  // the leaderboard offer
  engine::Handle<engine::GameObject> panelFin;
  engine::Handle<engine::GameObject> panelBottom;
  engine::Handle<engine::Text> txtScore;
  engine::Handle<engine::Text> txtHighScore;
  engine::Handle<engine::Text> txtScoreFin;
  engine::Handle<engine::Text> txtRecord;
  engine::Handle<engine::Text> txtScoreRecord;
  engine::Handle<engine::Text> txtPuntosGanados;
  engine::Handle<engine::GameObject>
      txtAcierto;  // "RIGHT!" with a check: a right answer in a word, not by colour alone
  engine::Handle<engine::Button> btnContinuar;
  engine::Handle<engine::Button> btnPista;
  engine::Handle<engine::Button> btnAdBonificado;
  engine::Handle<engine::Button> btnLeaderBoard;
  engine::Handle<engine::Button> btnReiniciar;  // PLAY AGAIN on the bottom bar (pressed by Enter)
  engine::Handle<engine::GameObject> btnSalir;  // the top bar's way out during play (hidden once lost)
  engine::Handle<engine::AudioSource> sonidoAcierto;
  engine::Handle<engine::AudioSource> sonidoFallo;
  engine::Handle<ScoresAttributesManager> scoresAttributes;  // the achievement counters

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, DatosJugador, opcJugadores, cartaGuess, cartaOro, txtPista, cargarPista, panelResultado,
              panelRecord, panelFin, panelBottom, txtScore, txtHighScore, txtScoreFin, txtRecord, txtScoreRecord,
              txtPuntosGanados, btnContinuar, btnPista, btnAdBonificado, btnLeaderBoard, btnReiniciar, btnSalir,
              sonidoAcierto, sonidoFallo, scoresAttributes, txtAcierto);
  }
};

class GameManager : public engine::Component {
 public:
  // Set by the scene.
  GuessView view;

  // The round.
  JugadorZan cartaJugador;
  // The database list of the round: the holder's list, which no one changes
  // while a game scene lives.
  std::span<const JugadorZan> cartas;
  engine::Handle<engine::Image> fotoJugador, bandera, equipo;
  engine::Handle<engine::Text> media, posicion, pac, sho, pas, dri, def, phy, nombre;
  bool bMedia = false;
  bool bPosicion = false;
  bool bBandera = false;
  bool bEquipo = false;
  bool onlyAtributes = true;
  std::int32_t nAnterior = 0;
  std::int32_t nAnteriorbis = 0;
  std::int32_t opcOcupadas = 1;
  std::vector<std::string> listaPistas;
  engine::Handle<DataManager> data;
  engine::Handle<Functions> f;

  // Elements uncovered, 2 after set-up, at most 10.
  static inline std::int32_t nDescubiertas = 2;
  // A new hint is due.
  static inline bool newPista = false;
  // Points of the running game already credited as coins: a game that goes on
  // after a rewarded video credits only what it scores afterwards.
  static inline std::int32_t puntosAbonados = 0;

  void start() override;
  void update(float deltaTime) override;

  // Round set-up.
  void CargarStats();
  void CargarJugador();
  void CargarDatosCarta();
  void CargarOpciones();
  void AsignarPuntos();
  // Uncovers one element of the card at set-up, with the hint it takes off the list.
  void Descubrir(int elementoCarta, std::string_view pista);
  // The daily play's round (daily::DailySession): the day's target, uncovered
  // elements, options and hint order. False, with nothing done, when no daily
  // play is on (GameManagerDaily.cpp).
  bool PrepararRondaDiaria();
  // Hands the daily round's result to the session, once (nothing outside a daily round).
  void ResultadoDiario(bool acertado);
  // Hints.
  void InicializarPistas();
  void QuitarPista(std::string_view pistaQuitar);
  void NuevaPista();
  // Answers, scoring and the end of the game.
  void ComprobarAcierto(engine::Text& opcElegida);
  void CalcularPuntos();
  void btnContinuarEscena();
  void OnCompleteFunc();
  void OnCompleteMove();
  void CargarEscena();
  void CargarEscenaMenu();
  void ReiniciarJuego();
  void IraMenu();
  // Leaving during play (the "leave the game?" question answered): the running
  // score is banked as a lost game banks it (coins, best score; no wrong answer
  // counted), then the menu as the end screen's MENU. After a loss: the menu.
  void SalirDelJuego();
  // While the leave question is open the round stands still (the hint countdown).
  void PausarRonda(bool enPausa);
  void ButtonClick(engine::GameObject& go);
  void IrALink(std::string_view url);
  static void CerrarPanel(engine::GameObject& go);

  // What the set-up did, for tools and tests: the target's index in the
  // database list, the elements uncovered (ElementoCarta), the right option.
  std::optional<std::size_t> indiceObjetivo() const { return indiceObjetivo_; }
  const std::vector<int>& descubiertasAlInicio() const { return descubiertasAlInicio_; }
  int respuesta() const { return respuesta_; }
  // The round was set up (the database had a card to guess).
  bool preparada() const { return preparada_; }
  bool respondida() const { return respondida_; }

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  void acierto();
  void fallo();
  void guardarPerfil();
  // Credits the part of `final` not credited yet as coins; returns it.
  std::int32_t abonar(std::int32_t final);
  engine::Button* botonDeOpcion(std::size_t i) const;

 public:
  // Keys 1 to 4: the options; H: the hint; Enter: the next round or play again.
  // Each presses its button through the tap path, so a disabled one ignores it.
  void TeclaPulsada(engine::Key key);
  // Puts the finished game's result line on the clipboard (nothing is sent anywhere).
  bool CopiarResultado();  // false when the clipboard refused it

 private:
  std::size_t SiguientePistaDiaria();
  bool rondaDiaria_ = false;                // this round is the daily play's
  std::vector<std::string> ordenPistas_;    // the daily round's hints still to come, in order
  std::vector<std::string> pistasDiarias_;  // the daily round's whole hint order
  std::optional<std::size_t> indiceObjetivo_;
  std::vector<int> descubiertasAlInicio_;
  int respuesta_ = 0;
  bool preparada_ = false;
  bool respondida_ = false;
  bool saliendo_ = false;
  bool perdida_ = false;            // the game was lost: its score is banked
  std::int32_t puntosGanados_ = 0;  // points of the right answer  // the next round or another scene is loading
};

}  // namespace game
