// The guess game's round: set-up, hints, answers, scoring and the end of the game.
#include "game/guess/GameManager.h"

#include <cassert>
#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/ScoreLabel.h"
#include "game/guess/CargarPista.h"
#include "game/guess/GuessRules.h"
#include "game/guess/OpcionesRonda.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/ScoresAttributesManager.h"
#include "game/ui/Tr.h"
#include "services/ads/Ads.h"

namespace game {

namespace {

// Runs one guess round per load of the scene. start() draws a card, uncovers two elements, fills
// the options and announces the first hint; update() then announces a further hint whenever the
// shared newPista flag is raised. ComprobarAcierto takes a single answer and branches to
// acierto(), which adds points to the stored score, or fallo(), which ends the game and turns the
// score into coins. The score preference and the static members outlive the scene and carry the
// game across rounds, while preparada_, respondida_ and saliendo_ keep answers and exits from
// running at the wrong time or twice.
constexpr int kEscenaGuess = 1;
constexpr int kEscenaMenu = 0;
constexpr const char* kScoreKey = "score";
constexpr float kFinMostradoY = 75;
constexpr float kCartaSalidaX = -800;

engine::Color amarillo() { return engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}; }

// The leaderboard takes a score: its 25 best have been shown and no load failed.
bool tablaDisponible() { return PlayerScore::cargarRanking && !PlayerScore::cargarError; }

// The shared pointer lives in the coroutine's frame, so the load operation stays alive for as long
// as the routine is suspended on it.
engine::Routine cargarYEsperar(engine::World& world, int escena) {
  std::shared_ptr<engine::AsyncOperation> operation = world.scenes().loadSceneAsync(escena);
  co_await engine::until(operation);
}

// Accepts null, so callers can pass an unset handle or a missing parent without testing it first.
void mostrar(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

void GameManager::start() {
  // The assert disappears when NDEBUG is defined; the null checks on the view throughout the class
  // are what cope with an unset part then.
  assert(ui::complete(view) && "guess game: the scene left a part of the view unset");
  if (!data) data = world().findObjectOfType<DataManager>();
  if (!f) f = world().findObjectOfType<Functions>();
  world().events().keyPressed.connect(*this, [](GameManager& m, engine::Key key) { m.TeclaPulsada(key); });
  // These are statics and keep their values from the previous round when the scene reloads, so
  // they are reset before anything reads them. The 2 matches the two elements uncovered below.
  nDescubiertas = 2;
  newPista = false;
  CargarPista::empezarContador = false;
  if (view.cartaOro) world().tweens().moveLocalX(*view.cartaOro, 0, 0.5f);
  // This is a view of the holder's list, not a copy: changing that list during the round would
  // leave the span and indiceObjetivo_ pointing at the wrong cards.
  if (data) cartas = data->lJugadores;
  // A running score lower than what was credited belongs to a new game.
  if (engine::prefs::getInt(kScoreKey, 0) < puntosAbonados) puntosAbonados = 0;
  CargarStats();
  // Without cards or the card drawer the round stays unprepared: preparada_ remains false, so
  // ComprobarAcierto ignores answers, and the buttons are disabled to show it. The score is still
  // displayed.
  if (cartas.empty() || !f) {
    engine::log::error("guess game: there is no player database to draw a card from; no round set up");
    for (std::size_t i = 0; i < view.opcJugadores.size(); ++i) {
      if (engine::Button* boton = botonDeOpcion(i)) boton->interactable = false;
    }
    if (view.btnPista) view.btnPista->interactable = false;
    AsignarPuntos();
    return;
  }
  // A daily round does its own version of these steps and returns true. Otherwise the order
  // matters: the hint list depends on the card drawn, uncovering removes hints from that list, and
  // the options are built from what was uncovered.
  if (!PrepararRondaDiaria()) {
    CargarJugador();
    InicializarPistas();
    CargarDatosCarta();
    // The second call uncovers the second element; nAnterior and nAnteriorbis carry the first draw
    // over to it.
    CargarDatosCarta();
    AsignarPuntos();
    CargarOpciones();
  }
  NuevaPista();
  preparada_ = true;
}

// The flag is lowered before it is acted on, so one raise gives one hint. A raise that arrives
// after the answer is dropped.
void GameManager::update(float) {
  if (!newPista) return;
  newPista = false;
  if (!respondida_) NuevaPista();
}

void GameManager::CargarStats() {
  auto image = [&](int i) {
    return view.DatosJugador[static_cast<std::size_t>(i)]
               ? view.DatosJugador[static_cast<std::size_t>(i)]->getComponent<engine::Image>()
               : nullptr;
  };
  auto text = [&](int i) {
    return view.DatosJugador[static_cast<std::size_t>(i)]
               ? view.DatosJugador[static_cast<std::size_t>(i)]->getComponent<engine::Text>()
               : nullptr;
  };
  // An element that is unset, or lacks the expected component, gives a null handle here, which is
  // why later code tests these before use.
  fotoJugador = image(kElementoFoto);
  media = text(kElementoMedia);
  posicion = text(kElementoPosicion);
  bandera = image(kElementoBandera);
  equipo = image(kElementoEscudo);
  pac = text(kElementoPac);
  sho = text(kElementoSho);
  pas = text(kElementoPas);
  dri = text(kElementoDri);
  def = text(kElementoDef);
  phy = text(kElementoPhy);
  nombre = text(kElementoNombre);
}

// Draws in two steps, first a rating band and then a card within it, so a band's chance does not
// grow with the number of cards it holds. The upper bound of the integer draw is exclusive: with 3
// cards in the band the index is 0, 1 or 2.
void GameManager::CargarJugador() {
  const RangoMedia rango = rangoDeSorteo(engine::random::range(0, 10));
  std::vector<std::size_t> enBanda;
  for (std::size_t i = 0; i < cartas.size(); ++i) {
    if (rango.contiene(cartas[i].media)) enBanda.push_back(i);
  }
  // An imported or damaged database may lack a band: any card then.
  if (enBanda.empty()) {
    engine::log::warning("guess game: no card rated " + std::to_string(rango.minima) + " to " +
                         std::to_string(rango.maxima) + "; the target is drawn from all cards");
    for (std::size_t i = 0; i < cartas.size(); ++i) enBanda.push_back(i);
  }
  indiceObjetivo_ = enBanda[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(enBanda.size())))];
  cartaJugador = cartas[*indiceObjetivo_];
  if (view.cartaGuess) f->CargarCarta(*view.cartaGuess, cartaJugador);
}

// The draw object lives only for this call, so its memory of earlier draws is loaded from the two
// members and written back afterwards. Skipping the write-back would make the next call forget
// this one.
void GameManager::CargarDatosCarta() {
  SorteoDescubrimientos sorteo{nAnterior, nAnteriorbis};
  const Descubrimiento d = sorteo.siguiente(esPortero(cartaJugador));
  Descubrir(d.elemento, d.pista);
  nAnterior = sorteo.nAnterior;
  nAnteriorbis = sorteo.nAnteriorbis;
}

// Shared by the random and the daily set-up. The hint must be the one that belongs to the element,
// because taking it off the list is what stops NuevaPista from announcing something already
// visible.
void GameManager::Descubrir(int elementoCarta, std::string_view pista) {
  if (engine::GameObject* elemento = view.DatosJugador[static_cast<std::size_t>(elementoCarta)].get()) {
    world().tweens().scale(*elemento, {1, 1, 1}, 0.5f);
  }
  QuitarPista(pista);
  switch (elementoCarta) {
    case kElementoMedia: bMedia = true; break;
    case kElementoPosicion: bPosicion = true; break;
    case kElementoBandera: bBandera = true; break;
    case kElementoEscudo: bEquipo = true; break;
    default: break;
  }
  // True only while none of the four flags is set. Uncovering pac and then sho keeps it true; pac
  // and then the flag makes it false.
  onlyAtributes = !bMedia && !bPosicion && !bBandera && !bEquipo;
  descubiertasAlInicio_.push_back(elementoCarta);
}

// The flags tell OpcionesRonda what the player can already see, so this runs after the uncovering.
// Rating and position are taken from the card's labels where these exist, and from the card data
// otherwise.
void GameManager::CargarOpciones() {
  OpcionesRonda opciones(cartas, cartaJugador,
                         {bMedia, bPosicion, bBandera, bEquipo,
                          media ? media->text : std::to_string(cartaJugador.media),
                          posicion ? posicion->text : cartaJugador.posicion});
  opciones.CargarOpciones();
  respuesta_ = opciones.respuesta();
  opcOcupadas = opciones.opcOcupadas();
  for (std::size_t i = 0; i < view.opcJugadores.size(); ++i) {
    const std::string& texto = opciones.textos()[i];
    if (view.opcJugadores[i]) view.opcJugadores[i]->text = texto;
    // A database with too few names leaves an option without one: not offered.
    if (texto.empty())
      mostrar(view.opcJugadores[i] ? view.opcJugadores[i]->gameObject().parent() : nullptr, false);
  }
}

// Shows the larger of the stored score and the profile's best, without changing either. Best 120
// and score 80 shows 120; best 80 and score 120 shows 120 with the score in yellow, and a tie is
// yellow too. With a best of 0 the high score label is left as it is.
void GameManager::AsignarPuntos() {
  const std::int32_t s = engine::prefs::getInt(kScoreKey, 0);
  if (view.txtScore) view.txtScore->text = ui::fill(tr("SCORE: {}"), ui::number(s));
  const std::int32_t h = DataManager::jugador.highScore;
  if (h > s) {
    if (h >= 1 && view.txtHighScore) view.txtHighScore->text = ui::fill(tr("HIGHSCORE: {}"), ui::number(h));
  } else if (h != 0) {
    if (view.txtHighScore) view.txtHighScore->text = ui::fill(tr("HIGHSCORE: {}"), ui::number(s));
    if (view.txtScore) view.txtScore->color = amarillo();
  }
}

void GameManager::InicializarPistas() { listaPistas = nombresPistas(esPortero(cartaJugador)); }

// A name that is not in the list is ignored, so removing the same hint twice does no harm.
void GameManager::QuitarPista(std::string_view pistaQuitar) {
  auto it = std::find(listaPistas.begin(), listaPistas.end(), pistaQuitar);
  if (it != listaPistas.end()) listaPistas.erase(it);
}

// Announces one hint and starts its countdown. The hint leaves the list at once, so it cannot come
// up again; with the list empty nothing is announced and no countdown starts.
void GameManager::NuevaPista() {
  if (listaPistas.empty()) return;
  // The daily round announces its hints in the day's order; the others draw them.
  const auto i = ordenPistas_.empty()
                     ? static_cast<std::size_t>(engine::random::range(0, static_cast<int>(listaPistas.size())))
                     : SiguientePistaDiaria();
  // A copy, since the entry is erased below and the name is still needed to find its element. That
  // lookup uses the untranslated name; only the label gets the translation.
  const std::string pista = listaPistas[i];
  if (view.txtPista) view.txtPista->text = tr(pista);
  listaPistas.erase(listaPistas.begin() + static_cast<std::ptrdiff_t>(i));
  CargarPista::empezarContador = true;
  const std::optional<int> elemento = elementoDePista(pista);
  CargarPista::goPista = elemento ? view.DatosJugador[static_cast<std::size_t>(*elemento)] : nullptr;
}

// The button sits on the parent of the option's label. Returns null if the label, its parent or
// the button is absent; i must be a valid index into opcJugadores.
engine::Button* GameManager::botonDeOpcion(std::size_t i) const {
  if (!view.opcJugadores[i]) return nullptr;
  engine::GameObject* parent = view.opcJugadores[i]->gameObject().parent();
  return parent ? parent->getComponent<engine::Button>() : nullptr;
}

// Accepts one answer per round, and none before the set-up has finished. The test compares the
// label's text with the card's name rather than using respuesta_, so altering how option names are
// displayed would make right answers count as wrong.
void GameManager::ComprobarAcierto(engine::Text& opcElegida) {
  if (!preparada_ || respondida_) return;
  respondida_ = true;
  // The answer ends the hint cycle, a pause in progress included.
  if (view.cargarPista) view.cargarPista->Detener();
  CargarPista::empezarContador = false;
  newPista = false;
  if (view.btnPista) view.btnPista->interactable = false;
  for (std::size_t i = 0; i < view.opcJugadores.size(); ++i) {
    if (engine::Button* boton = botonDeOpcion(i)) boton->gameObject().setActive(false);
  }
  if (opcElegida.text == cartaJugador.nombre) {
    acierto();
  } else {
    fallo();
  }
}

void GameManager::acierto() {
  if (view.sonidoAcierto) view.sonidoAcierto->play();
  if (view.btnPista) view.btnPista->gameObject().setActive(false);
  mostrar(view.txtPista ? view.txtPista->gameObject().parent() : nullptr, false);
  if (fotoJugador) fotoJugador->color = engine::Color::white();
  if (nombre) world().tweens().scale(nombre->gameObject(), {1, 1, 1}, 0.5f);
  // These elements jump to full size at once, including the ones not uncovered yet; the photo and
  // the name lie outside this range and are handled above.
  for (int i = kElementoMedia; i <= kElementoPhy; ++i) {
    if (engine::GameObject* elemento = view.DatosJugador[static_cast<std::size_t>(i)].get()) {
      elemento->transform().localScale = {1, 1, 1};
    }
  }
  if (view.panelResultado) {
    // The colour is set fully transparent first so that the tween fades the panel in from nothing.
    view.panelResultado->color = engine::htmlColor("#80BA83").withAlpha(0);
    world().tweens().alpha(view.panelResultado->gameObject(), 1, 0.75f);
  }
  // Must come first: it sets puntosGanados_, which the achievement counters and the daily result
  // use, and stores the new score that AsignarPuntos reads back.
  CalcularPuntos();
  if (view.scoresAttributes) {
    view.scoresAttributes->ComprobacionesAciertoAtributos(cartaJugador, nDescubiertas, onlyAtributes,
                                                          puntosGanados_);
  }
  AsignarPuntos();
  for (engine::GameObject* shown :
       {view.btnContinuar ? &view.btnContinuar->gameObject() : nullptr,
        view.txtPuntosGanados ? &view.txtPuntosGanados->gameObject() : nullptr, view.txtAcierto.get()}) {
    if (!shown) continue;
    shown->setActive(true);
    world().tweens().scale(*shown, {1, 1, 1}, 0.75f).setDelay(0.25f);
  }
  ++DataManager::jugador.aciertosTotalesJugador;
  guardarPerfil();
  ResultadoDiario(true);
}

// The total goes to the preference, which survives the scene reload: 40 stored and 7 won makes 47,
// with "+7" on the label. The profile's best is not touched until the game is lost or left.
void GameManager::CalcularPuntos() {
  const std::int32_t p = puntosAcierto(nDescubiertas, cartaJugador.media);
  puntosGanados_ = p;
  if (view.txtPuntosGanados) view.txtPuntosGanados->text = "+" + std::to_string(p);
  const std::int32_t score = engine::prefs::getInt(kScoreKey, 0) + p;
  engine::prefs::setInt(kScoreKey, score);
  engine::log::info("guess game: right answer with " + std::to_string(nDescubiertas) + " uncovered, +" +
                    std::to_string(p) + ", score " + std::to_string(score));
}

void GameManager::fallo() {
  // Tells SalirDelJuego that this game is already banked, so leaving from the end screen goes
  // straight to the menu.
  perdida_ = true;
  mostrar(view.panelBottom.get(), true);
  mostrar(view.btnSalir.get(), false);
  if (view.sonidoFallo) view.sonidoFallo->play();
  if (view.panelResultado) world().tweens().alpha(view.panelResultado->gameObject(), 1, 0.5f);
  if (PlayerScore::cargarError && view.btnLeaderBoard) view.btnLeaderBoard->gameObject().setActive(false);

  // The final score as the label shows it: the value of "score".
  const std::int32_t final = trailingNumber(view.txtScore ? view.txtScore->text : std::string()).value_or(0);
  Player& jugador = DataManager::jugador;
  // The old best is kept in h because the profile's value may be overwritten just below.
  const std::int32_t h = jugador.highScore;
  if (final > h) {
    jugador.highScore = final;
    if (view.txtRecord) view.txtRecord->color = amarillo();
    // The top bar's best agrees with the end panel's BEST (a first best included).
    if (view.txtHighScore) view.txtHighScore->text = "HIGHSCORE: " + std::to_string(final);
    // A minimum of 0 means there is no threshold to beat, so no leaderboard offer is made. With a
    // minimum of 50 and an old best of 40, a final 60 gets the offer if the table is available,
    // while 45 is only a new personal best.
    const std::int32_t minimo = data ? data->minPuntosRecord : 0;
    if (final > minimo && minimo != 0 && tablaDisponible()) {
      if (view.txtScoreRecord) view.txtScoreRecord->text = ui::fill(tr("SCORE: {}"), ui::number(final));
      mostrar(view.panelRecord.get(), true);
    }
  } else if (!DataManager::AdMostrado && final >= 1 && h >= 1 && !ads::advertsOff()) {
    // Reached only without a new best, so the record panel and the rewarded video are not offered
    // together.
    if (muestraAnuncio(final, h, engine::random::range(0, 100)) && view.btnAdBonificado) {
      view.btnAdBonificado->gameObject().setActive(true);
    }
  }
  if (view.txtScoreFin) view.txtScoreFin->text = ui::number(final);
  if (view.txtRecord) view.txtRecord->text = ui::number(jugador.highScore);
  if (view.panelFin) world().tweens().moveLocalY(*view.panelFin, kFinMostradoY, 0.75f);

  // Coins: only what was not credited yet (a game that went on after a video
  // was credited at its earlier loss).
  const std::int32_t credito = abonar(final);
  // Counted after the coins are credited and before the save, so that one save holds the best
  // score, the coins and the loss.
  ++jugador.fallosTotalesJugador;
  engine::log::info("guess game: wrong answer, final score " + std::to_string(final) + ", " +
                    std::to_string(credito) + " coins credited");
  guardarPerfil();
  ResultadoDiario(false);
}

// A loss at 30 credits 30 coins; going on and losing at 45 credits only 15 more. A final at or
// below what was credited gives 0, and the mark never moves down here.
std::int32_t GameManager::abonar(std::int32_t final) {
  const std::int32_t credito = std::max(0, final - puntosAbonados);
  puntosAbonados = std::max(puntosAbonados, final);
  DataManager::jugador.puntos += credito;
  return credito;
}

// Reads saliendo_ but does not set it: IraMenu sets it, and would return without loading the menu
// if it were already true.
void GameManager::SalirDelJuego() {
  if (saliendo_) return;
  if (!perdida_) {
    // No hint uncovers itself while the menu loads.
    if (view.cargarPista) view.cargarPista->Detener();
    CargarPista::empezarContador = false;
    newPista = false;
    // Play is still going on, so the score comes from the preference that CalcularPuntos keeps up
    // to date.
    const std::int32_t final = engine::prefs::getInt(kScoreKey, 0);
    Player& jugador = DataManager::jugador;
    jugador.highScore = std::max(jugador.highScore, final);
    const std::int32_t credito = abonar(final);
    engine::log::info("guess game: left during play, score " + std::to_string(final) + ", " +
                      std::to_string(credito) + " coins credited");
    guardarPerfil();
    ResultadoDiario(false);  // a daily round left unanswered is played and not won
  }
  IraMenu();
}

void GameManager::PausarRonda(bool enPausa) {
  if (view.cargarPista) view.cargarPista->enPausa = enPausa;
}

// A failed save is reported by the save itself; the change stays in the live profile.
void GameManager::guardarPerfil() { DataManager::jugador.SavePlayer(); }

// The latch lets a second press do nothing; otherwise the card would be sent off and the scene
// loaded twice. The score preference is left alone, so the next round continues the same game.
void GameManager::btnContinuarEscena() {
  if (saliendo_) return;
  saliendo_ = true;
  if (view.btnContinuar) view.btnContinuar->interactable = false;
  OnCompleteFunc();
}

// The next scene starts loading only when the card has finished sliding out. Without a card there
// is no tween to wait for, so the load starts immediately.
void GameManager::OnCompleteFunc() {
  if (!view.cartaOro) {
    OnCompleteMove();
    return;
  }
  world()
      .tweens()
      .moveLocalX(*view.cartaOro, kCartaSalidaX, 1.5f)
      .setEase(engine::Ease::InOutBack)
      .setOnComplete(*this, [](GameManager& m) { m.OnCompleteMove(); });
}

// The daily round is one card: after it, the menu (and its daily panel).
void GameManager::OnCompleteMove() {
  if (rondaDiaria_) {
    CargarEscenaMenu();
  } else {
    CargarEscena();
  }
}

void GameManager::CargarEscena() { startRoutine(cargarYEsperar(world(), kEscenaGuess)); }

void GameManager::CargarEscenaMenu() { startRoutine(cargarYEsperar(world(), kEscenaMenu)); }

void GameManager::ReiniciarJuego() {
  if (saliendo_) return;
  saliendo_ = true;
  mostrar(view.panelBottom.get(), false);
  guardarPerfil();
  // The final score was credited when the game was lost.
  engine::prefs::setInt(kScoreKey, 0);
  puntosAbonados = 0;
  // The draw spans 1 to 10, so 2.5 or less comes up about one time in six (1.5 out of 9). Clearing
  // the flag lets fallo() offer the rewarded video again.
  if (engine::random::range(1.0f, 10.0f) <= 2.5f) DataManager::AdMostrado = false;
  CargarEscena();
}

void GameManager::IraMenu() {
  if (saliendo_) return;
  saliendo_ = true;
  puntosAbonados = 0;
  CargarEscenaMenu();
}

// Shrinks to 0.9 in half a second and then grows back. The delay equals the first tween's length,
// which keeps the two from pulling on the scale at the same time.
void GameManager::ButtonClick(engine::GameObject& go) {
  world().tweens().scale(go, {0.9f, 0.9f, 1}, 0.5f);
  world().tweens().scale(go, {1, 1, 1}, 0.5f).setDelay(0.5f);
}

void GameManager::IrALink(std::string_view url) { engine::device::openUrl(url); }

void GameManager::CerrarPanel(engine::GameObject& go) { go.setActive(false); }

// Only the view is remapped here; the card element handles are taken from it by CargarStats.
void GameManager::remapReferences(const engine::ObjectRemap& remap) { ui::remap(view, remap); }

}  // namespace game
