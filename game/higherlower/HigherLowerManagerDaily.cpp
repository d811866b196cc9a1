// The higher-or-lower daily run: round k compares the day's cards k and k + 1
// on the day's k-th asked attribute; a wrong call, or leaving, ends the run.
#include <string>

#include "engine/ui/Text.h"
#include "game/daily/DailySession.h"
#include "game/daily/DailyShare.h"
#include "game/data/DataManager.h"
#include "game/higherlower/HigherLowerManager.h"
#include "game/higherlower/HigherLowerRules.h"

namespace game {

using daily::DailySession;

bool HigherLowerManager::CartasDiarias() {
  if (!DailySession::playing(daily::Mode::HigherLower) || !data) return false;
  const daily::DailySetUp* setUp = DailySession::setUp();
  const auto k = static_cast<std::size_t>(DailySession::runRound());
  const std::vector<JugadorZan>& deck = data->lJugadores;
  if (!setUp || k + 1 >= setUp->run.size() || k >= setUp->asked.size() || setUp->run[k + 1] >= deck.size()) {
    // The run's cards are used up (or the database changed under them): the run ends here, won.
    FinDiario(false);
    return false;
  }
  diaria_ = true;
  indexCarta1_ = setUp->run[k];
  jugadorCarta1 = deck[setUp->run[k]];
  jugadorCarta2 = deck[setUp->run[k + 1]];
  CargarStats();
  return true;
}

bool HigherLowerManager::AtributoDiario() {
  if (!diaria_) return false;
  const daily::DailySetUp* setUp = DailySession::setUp();
  if (setUp) {
    atributo = setUp->asked[static_cast<std::size_t>(DailySession::runRound())];
    if (view.txtAttribute) view.txtAttribute->text = higherlower::askedWord(atributo);
  }
  return true;
}

void HigherLowerManager::LlamadaDiaria(int selected, bool right) {
  if (!diaria_ || !DailySession::playing(daily::Mode::HigherLower)) return;
  DailySession::callMade(selected == higherlower::kHigher, right);
  if (!right) FinDiario(true);
}

void HigherLowerManager::FinDiario(bool endedWrong) {
  if (!DailySession::playing(daily::Mode::HigherLower)) return;
  const std::vector<bool>& calls = DailySession::runCalls();
  const int right = DailySession::runRound();
  const long day = DailySession::setUp() ? DailySession::setUp()->day : 0;
  DailySession::finish(daily::Mode::HigherLower, right >= kRondasGanadoras,
                       daily::shareRun(day, calls, endedWrong), right, right, &world());
}

}  // namespace game
