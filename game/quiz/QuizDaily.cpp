// The quiz's daily play: the day's league and name, opened straight away.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/cards/Functions.h"
#include "game/daily/DailyBoardLink.h"
#include "game/daily/DailySession.h"
#include "game/daily/DailyShare.h"
#include "game/data/DataManager.h"
#include "game/quiz/QuizChallengeManager.h"

namespace game {

using daily::DailySession;

// Runs the quiz as the daily play. JugarDiario opens the league and name the session has set up,
// abandoning the session if that name cannot be played, and diario_ then marks the puzzle as the
// daily one. ResultadoDiario hands the outcome and the hints bought to the session, then reloads
// scene 0.
void QuizChallengeManager::JugarDiario() {
  if (!DailySession::playing(daily::Mode::Quiz) || !dm) return;
  const daily::DailySetUp* setUp = DailySession::setUp();
  if (!setUp || !setUp->quiz || setUp->quiz->player >= dm->lJugadores.size()) {
    DailySession::abandon();
    return;
  }
  const daily::DailyQuiz& q = *setUp->quiz;
  CargarLevel(q.league);
  const std::string& id = dm->lJugadores[q.player].playerId;
  // The set-up indexes the whole database while the puzzle takes a position in the league's list,
  // so the record is matched by playerId and its offset becomes the button number.
  const auto found = std::find_if(lJugadoresCargar.begin(), lJugadoresCargar.end(),
                                  [&](const JugadorZan* j) { return j->playerId == id; });
  if (found == lJugadoresCargar.end()) {
    engine::log::warning("daily: the quiz name of the day is not in its league's puzzles; no daily quiz");
    DailySession::abandon();
    return;
  }
  diario_ = true;
  pistasDiarias_ = 0;
  CargarPanelQuizGame(static_cast<int>(found - lJugadoresCargar.begin()));
}

void QuizChallengeManager::ResultadoDiario(bool resuelto) {
  if (!diario_) return;
  // Cleared before the result is handed over, so a second call returns early and one play is
  // finished once.
  diario_ = false;
  const long day = DailySession::setUp() ? DailySession::setUp()->day : 0;
  DailySession::finish(daily::Mode::Quiz, resuelto, daily::shareQuiz(day, pistasDiarias_, resuelto),
                       pistasDiarias_, daily::quizBoardScore(resuelto, pistasDiarias_), &world());
  // The menu starts again, and shows the daily panel.
  if (f) {
    f->LoadScene(0);
  } else {
    world().scenes().loadScene(0);
  }
}

}  // namespace game
