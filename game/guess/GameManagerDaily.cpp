// The guess game's daily round: the day's set-up played through the round's
// own parts, and its result handed to the daily session.
#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/daily/DailySession.h"
#include "game/daily/DailyShare.h"
#include "game/guess/GameManager.h"
#include "game/guess/GuessRules.h"

namespace game {

using daily::DailySession;

bool GameManager::PrepararRondaDiaria() {
  if (!DailySession::playing(daily::Mode::Guess)) return false;
  const daily::DailySetUp* setUp = DailySession::setUp();
  if (!setUp || !setUp->guess || setUp->guess->target >= cartas.size()) {
    DailySession::abandon();  // a database changed under the set-up: an endless round instead
    return false;
  }
  const daily::DailyGuess& diario = *setUp->guess;
  rondaDiaria_ = true;
  indiceObjetivo_ = diario.target;
  cartaJugador = cartas[diario.target];
  if (view.cartaGuess && f) f->CargarCarta(*view.cartaGuess, cartaJugador);
  InicializarPistas();
  const std::vector<std::string> nombres = nombresPistas(esPortero(cartaJugador));
  for (int elemento : diario.uncovered) Descubrir(elemento, nombres[static_cast<std::size_t>(elemento - 1)]);
  pistasDiarias_ = diario.hints;
  ordenPistas_ = diario.hints;
  AsignarPuntos();
  respuesta_ = diario.answer;
  for (std::size_t i = 0; i < view.opcJugadores.size(); ++i) {
    if (view.opcJugadores[i]) view.opcJugadores[i]->text = diario.options[i];
    if (diario.options[i].empty() && view.opcJugadores[i]) {
      if (engine::GameObject* boton = view.opcJugadores[i]->gameObject().parent()) boton->setActive(false);
    }
  }
  return true;
}

std::size_t GameManager::SiguientePistaDiaria() {
  while (!ordenPistas_.empty()) {
    const std::string pista = ordenPistas_.front();
    ordenPistas_.erase(ordenPistas_.begin());
    const auto found = std::find(listaPistas.begin(), listaPistas.end(), pista);
    if (found != listaPistas.end()) return static_cast<std::size_t>(found - listaPistas.begin());
  }
  return 0;  // the day's order is used up (it lists every hint): the list's first
}

void GameManager::ResultadoDiario(bool acertado) {
  if (!rondaDiaria_ || !DailySession::playing(daily::Mode::Guess)) return;
  // What was uncovered when the answer came: the set-up's two, then the hints
  // whose countdown ended, in the day's order.
  std::array<bool, kElementosCarta> descubiertas{};
  for (int e : descubiertasAlInicio_) descubiertas[static_cast<std::size_t>(e)] = true;
  const auto dadas = static_cast<std::size_t>(std::max(0, nDescubiertas - 2));
  for (std::size_t i = 0; i < dadas && i < pistasDiarias_.size(); ++i) {
    if (const std::optional<int> e = elementoDePista(pistasDiarias_[i]))
      descubiertas[static_cast<std::size_t>(*e)] = true;
  }
  const long dia = DailySession::setUp() ? DailySession::setUp()->day : 0;
  const auto vistas = static_cast<int>(std::count(descubiertas.begin(), descubiertas.end(), true));
  DailySession::finish(daily::Mode::Guess, acertado, daily::shareGuess(dia, descubiertas, acertado), vistas,
                       acertado ? puntosGanados_ : 0, &world());
}

}  // namespace game
