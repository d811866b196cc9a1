// The quiz's leagues and levels: progress bars and locks, the level grid of
// mini cards, and the navigation between league panel, level grid and puzzle.
#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Colour.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/SaveSystem.h"
#include "game/quiz/QuizChallengeManager.h"
#include "game/quiz/QuizRules.h"
#include "game/ui/Tr.h"

namespace game {

// Runs the league side of the quiz: it matches the player's solved codes against the league
// rosters, fills the progress bars, and moves between league panel, card grid and puzzle. Choosing
// a league fills lJugadoresCargar, and the grid's cards follow the order of that list, so a card's
// index is also its player's index. Solved codes live in the profile's challengeCodes, while the
// scale of a card's last image marks it as solved on screen. Leaving the puzzle or the grid resets
// these marks, since the same card objects serve each league. A solve sets nuevoAcierto, which
// makes the next return to the league panel recount the bars.
Player& QuizChallengeManager::jug() { return DataManager::jugador; }

void QuizChallengeManager::start() {
  assert(ui::complete(view) && "quiz: the builder left a part of the view unset");
  if (!dm) dm = world().findObjectOfType<DataManager>();
  if (!f) f = world().findObjectOfType<Functions>();
  // The total must be counted before CargarPanelTop, which prints it after the slash in
  // "solved/total".
  LoadPuntosTotalesChallenge();
  CargarPanelTop();
  ComprobarAciertos();
  // Letters typed on a keyboard place letters as taps would.
  world().events().unfocusedText.connect(*this, [](QuizChallengeManager& self, const std::string& typed) {
    // Typed text is split into UTF-8 characters, not bytes, so an accented letter reaches
    // TeclaLetra whole. Only a to z are raised to capitals below; a multi-byte letter is passed on
    // as typed.
    for (const std::string& letter : quiz::letters(typed)) {
      std::string upper = letter;
      if (upper.size() == 1 && upper[0] >= 'a' && upper[0] <= 'z')
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
      self.TeclaLetra(upper);
    }
  });
  world().events().unfocusedBackspace.connect(*this, [](QuizChallengeManager& self) { self.TeclaBorrar(); });
}

// Returns null for a number outside 0 to 5. ListaJugadores checks for that; the loops over
// quiz::kLeagues dereference the result directly, so each league number below kLeagues needs a
// case here.
const std::vector<std::string>* QuizChallengeManager::roster(int numChallenge) const {
  switch (numChallenge) {
    case 0: return &premierLeague;
    case 1: return &LaLiga;
    case 2: return &SerieA;
    case 3: return &Bundesliga;
    case 4: return &Brazil;
    case 5: return &France;
    default: return nullptr;
  }
}

void QuizChallengeManager::LoadPuntosTotalesChallenge() {
  puntosTotales = 0;
  for (int k = 0; k < quiz::kLeagues; ++k) puntosTotales += static_cast<std::int32_t>(roster(k)->size());
}

void QuizChallengeManager::CargarPanelTop() {
  if (view.txtPuntosPlayer) view.txtPuntosPlayer->text = ui::number(jug().puntos);
  if (view.txtPuntosChallenge) {
    view.txtPuntosChallenge->text = std::to_string(jug().challengeCodes.size()) + "/" +
                                    std::to_string(puntosTotales);
  }
}

// Sliders are paired with leagues by their position under the panel, so the order of the children
// there must match the challenge numbers. With nothing solved yet the method returns at once and
// the bars stay as built.
void QuizChallengeManager::ComprobarAciertos() {
  if (jug().challengeCodes.empty() || !view.panelPrincipalLevels) return;
  std::vector<engine::Slider*> sliders = view.panelPrincipalLevels->getComponentsInChildren<engine::Slider>();
  const int solved = static_cast<int>(jug().challengeCodes.size());
  for (int k = 0; k < quiz::kLeagues && k < static_cast<int>(sliders.size()); ++k) {
    engine::Slider& slider = *sliders[static_cast<std::size_t>(k)];
    if (k < 2) {
      CargarSliderScore(slider, CargarAciertosNivel(*roster(k)));
    } else if (solved >= quiz::unlockThreshold(k)) {
      CargarSliderScore(slider, CargarAciertosNivel(*roster(k)));
      DesbloqueosNivel(slider.gameObject());
    }
  }
}

// Counts roster lines rather than profile codes, so solves from other leagues do not add to this
// one. A line that cannot be parsed is passed over.
int QuizChallengeManager::CargarAciertosNivel(const std::vector<std::string>& lJugNivel) const {
  const std::vector<std::int32_t>& codes = jug().challengeCodes;
  int count = 0;
  for (const std::string& line : lJugNivel) {
    const std::optional<quiz::RosterEntry> entry = quiz::parseRosterEntry(line);
    if (entry && std::find(codes.begin(), codes.end(), entry->code) != codes.end()) ++count;
  }
  return count;
}

void QuizChallengeManager::CargarSliderScore(engine::Slider& slider, int score) {
  slider.setValue(static_cast<float>(score));
  if (engine::Text* label = slider.gameObject().getComponentInChildren<engine::Text>()) {
    label->text = std::to_string(score) + "/32";
  }
  // A finished league shows its last image, found by position among the slider's images, by giving
  // it full scale.
  if (score == quiz::kPlayersPerLeague) {
    std::vector<engine::Image*> images = slider.gameObject().getComponentsInChildren<engine::Image>();
    if (!images.empty()) images.back()->gameObject().transform().localScale = {1, 1, 1};
  }
}

// The slider's parent is the whole league entry, and its second button is the one hidden here. An
// entry with fewer than two buttons is left as it is.
void QuizChallengeManager::DesbloqueosNivel(engine::GameObject& pLocked) {
  engine::GameObject* entry = pLocked.parent();
  if (!entry) return;
  std::vector<engine::Button*> buttons = entry->getComponentsInChildren<engine::Button>();
  if (buttons.size() >= 2) buttons[1]->gameObject().setActive(false);
}

void QuizChallengeManager::LevelLocked(engine::GameObject& go) {
  playSound(view.sonidoFallo);
  if (f) f->AnimationZoom2(go);
}

// The list is stored before the grid is drawn because the puzzle later looks up the tapped card in
// lJugadoresCargar by index.
void QuizChallengeManager::CargarLevel(int numChallenge) {
  lJugadoresCargar = ListaJugadores(numChallenge);
  CargarDatosGrid(lJugadoresCargar);
  AnimarGridLevel();
  if (view.btnBack) view.btnBack->setActive(true);
  if (view.btnHome) view.btnHome->setActive(false);
}

// The result points into dm->lJugadores and owns nothing, so it is valid only while that vector
// keeps its elements in place. An unknown league or a missing data manager gives an empty list.
std::vector<JugadorZan*> QuizChallengeManager::ListaJugadores(int numChallenge) {
  std::vector<JugadorZan*> out;
  const std::vector<std::string>* lines = roster(numChallenge);
  if (!lines || !dm) return out;
  // An entry the puzzle could not deal is left out; longer answers than the
  // rows or the letter buttons would never finish dealing.
  const std::size_t row1 = view.gridLetrasRespuesta1
                               ? view.gridLetrasRespuesta1->getComponentsInChildren<engine::Button>(true).size()
                               : 0;
  const std::size_t row2 = view.gridLetrasRespuesta2
                               ? view.gridLetrasRespuesta2->getComponentsInChildren<engine::Button>(true).size()
                               : 0;
  const std::size_t keys =
      view.gridLetrasRandom ? view.gridLetrasRandom->getComponentsInChildren<engine::Button>(true).size() : 0;
  std::vector<std::string> problems;
  for (const std::string& line : *lines) {
    const std::optional<quiz::RosterEntry> entry = quiz::parseRosterEntry(line);
    if (!entry) {
      problems.push_back("\"" + line + "\" is not NAME.id");
      continue;
    }
    const quiz::AnswerRows rows = quiz::splitAnswer(entry->nombre);
    // Each row is checked on its own as well as the total: an answer of 5 letters split 4 and 1
    // does not fit a first row of 3 buttons, even with letter buttons to spare.
    if (static_cast<std::size_t>(rows.filaUno) > row1 || static_cast<std::size_t>(rows.filaDos) > row2 ||
        rows.respuesta.size() > keys) {
      problems.push_back("\"" + line + "\" is longer than the puzzle's rows or letters");
      continue;
    }
    auto found = std::find_if(dm->lJugadores.begin(), dm->lJugadores.end(),
                              [&](const JugadorZan& j) { return j.playerId == entry->playerId && j.tipo <= 5; });
    if (found == dm->lJugadores.end()) {
      problems.push_back("\"" + line + "\" has no ordinary card with that id");
      continue;
    }
    // The roster's spelling overwrites the name on the shared card itself. SetBotonesGridRespuesta
    // later splits this name, so the underscore between the rows has to come from here.
    found->nombre = entry->nombre;
    out.push_back(&*found);
  }
  // The flag lets one load report its problems, so opening leagues again does not fill the log.
  if (!problems.empty() && !loggedBadEntries_) {
    loggedBadEntries_ = true;
    for (const std::string& p : problems)
      engine::log::warning("quiz: left out of league " + std::to_string(numChallenge) + ": " + p);
  }
  return out;
}

// Skips inactive children. CargarDatosGrid activates the first slots, one for each player, so the
// indices here line up with lJugadoresCargar as long as those children carry a button.
std::vector<engine::Button*> QuizChallengeManager::cardButtons() const {
  std::vector<engine::Button*> out;
  if (!view.gridLevelCartasMini) return out;
  for (const auto& child : view.gridLevelCartasMini->children()) {
    if (!child->activeSelf()) continue;
    if (engine::Button* button = child->getComponent<engine::Button>()) out.push_back(button);
  }
  return out;
}

// The screen that is scaled in and out is the grid's grandparent; null when either step up is
// missing.
engine::GameObject* QuizChallengeManager::levelScreen() const {
  if (!view.gridLevelCartasMini || !view.gridLevelCartasMini->parent()) return nullptr;
  return view.gridLevelCartasMini->parent()->parent();
}

void QuizChallengeManager::CargarDatosGrid(const std::vector<JugadorZan*>& lJugadoresNivel) {
  if (!view.gridLevelCartasMini) return;
  const std::vector<std::int32_t>& codes = jug().challengeCodes;
  // A level with fewer players than card buttons hides the spare buttons.
  const auto& slots = view.gridLevelCartasMini->children();
  // Must come before cardButtons(), which returns active cards only: spare cards left from a
  // longer league would otherwise be included, and cards hidden by a shorter one would be missing.
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->setActive(i < lJugadoresNivel.size());
  std::vector<engine::Button*> buttons = cardButtons();
  for (std::size_t i = 0; i < buttons.size() && i < lJugadoresNivel.size(); ++i) {
    engine::GameObject& button = buttons[i]->gameObject();
    const JugadorZan& jugador = *lJugadoresNivel[i];
    std::vector<engine::Image*> images = button.getComponentsInChildren<engine::Image>();
    // The images are used by position: 0 is tinted as the background, 1 receives the mini card, 2
    // turns white on a solve, and the last one is the solved mark. A card with fewer than three is
    // skipped.
    if (images.size() < 3) continue;
    if (f) f->CargarCartaMini(images[1]->gameObject(), jugador);
    const std::optional<std::int32_t> code = quiz::parseCode(jugador.playerId);
    const bool solved = code && std::find(codes.begin(), codes.end(), *code) != codes.end();
    if (solved) {
      if (engine::Text* name = button.getComponentInChildren<engine::Text>()) {
        name->gameObject().transform().localScale = {1, 1, 1};
      }
      images[2]->color = engine::Color::white();
      images.back()->gameObject().transform().localScale = {1, 1, 1};
      images[0]->color = engine::htmlColor("#212121");
    } else {
      // This branch changes the background only. It relies on ReiniciarNivelesChallenge having
      // already cleared the name, the mark and the black tint of a card that was solved in another
      // league.
      images[0]->color = engine::htmlColor("#f2f2f2").withAlpha(0.5f);
    }
  }
}

void QuizChallengeManager::AnimarGridLevel() {
  if (view.panelPrincipalLevels) world().tweens().scale(*view.panelPrincipalLevels, {0, 0, 0}, 0.5f);
  if (engine::GameObject* screen = levelScreen()) screen->transform().localScale = {1, 1, 1};
  for (engine::Button* button : cardButtons()) {
    // The delay equals the league panel's 0.5 second shrink, so the cards begin to grow when the
    // panel has gone.
    world().tweens().scale(button->gameObject(), {1, 1, 1}, 1).setDelay(0.5f);
  }
  if (view.gridLevelCartasMini) view.gridLevelCartasMini->transform().localPosition = {0, 0, 0};
}

// Undoes what CargarDatosGrid and AnimarGridLevel did, so the next league starts from blank cards
// at scale 0 that can grow again.
void QuizChallengeManager::ReiniciarNivelesChallenge() {
  if (engine::GameObject* screen = levelScreen()) screen->transform().localScale = {0, 0, 0};
  for (engine::Button* button : cardButtons()) {
    engine::GameObject& go = button->gameObject();
    go.transform().localScale = {0, 0, 0};
    std::vector<engine::Image*> images = go.getComponentsInChildren<engine::Image>();
    // CargarPanelQuizGame reads this scale to tell whether a card is solved. Left at 1, an
    // unsolved player shown on the same card in the next league would open with the answer filled
    // in.
    if (!images.empty()) images.back()->gameObject().transform().localScale = {0, 0, 0};
    if (engine::Text* name = go.getComponentInChildren<engine::Text>())
      name->gameObject().transform().localScale = {0, 0, 0};
    if (images.size() >= 3) images[2]->color = engine::Color::black();
  }
  if (view.panelPrincipalLevels) world().tweens().scale(*view.panelPrincipalLevels, {1, 1, 1}, 0.5f);
  if (view.btnBack) view.btnBack->setActive(false);
  if (view.btnHome) view.btnHome->setActive(true);
}

// Steps back one level: from an open puzzle to the grid or the daily result, otherwise from the
// grid to the league panel. A pending solve is handled first, as commitSolve closes the puzzle
// itself.
void QuizChallengeManager::ButtonBack(engine::GameObject& btn) {
  if (f) f->AnimationZoom2(btn);
  if (view.panelQuizGame && view.panelQuizGame->activeSelf()) {
    // A solve still waiting for its moment is recorded now, for the player solved.
    if (pendingSolve_) {
      commitSolve();
      return;
    }
    if (diario_) {
      ResultadoDiario(false);  // the daily name left unsolved
      return;
    }
    view.panelQuizGame->setActive(false);
    view.panelQuizGame->transform().localScale = {0, 0, 0};
    AnimarGridLevel();
    ReiniciarGameQuiz();
    return;
  }
  ReiniciarNivelesChallenge();
  // The bars are recounted only after a solve, and only now, when the league panel comes back into
  // view.
  if (nuevoAcierto) {
    ComprobarAciertos();
    nuevoAcierto = false;
  }
}

// In daily play the button ends the round through its result and returns before any scene is
// loaded.
void QuizChallengeManager::GoHome(engine::GameObject& btn) {
  if (diario_) {
    if (pendingSolve_) {
      commitSolve();  // solved: recorded, then the result
    } else {
      ResultadoDiario(false);
    }
    return;
  }
  if (f) {
    f->AnimationZoom2(btn);
    f->LoadScene(0);
  }
}

void QuizChallengeManager::playSound(engine::Handle<engine::AudioSource>& sound) {
  if (sound) sound->play();
}

// A failed save is reported by the save itself; the change stays in the live profile.
void QuizChallengeManager::save() { SaveSystem::SavePlayerSoon(jug()); }

}  // namespace game
