// The quiz's letter puzzle: the answer rows, the dealt letters, placing and
// returning letters, checking the name, and recording a solve.
#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Colour.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/quiz/QuizChallengeManager.h"
#include "game/quiz/QuizRules.h"

namespace game {

namespace {

// The engine's standard yellow: letters in it do not react to taps.
bool isStandardYellow(const engine::Color& c) { return c == engine::Color{1.0f, 0.9215686f, 0.0156863f, 1.0f}; }

// Passing true also finds labels on inactive objects, so slots can be read and filled while their
// panel is hidden. A missing button or label gives null, which callers test before using the text.
engine::Text* labelOf(engine::GameObject& go) { return go.getComponentInChildren<engine::Text>(true); }
engine::Text* labelOf(engine::Button* button) { return button ? labelOf(button->gameObject()) : nullptr; }
engine::Text* labelOf(const engine::Handle<engine::Button>& button) { return labelOf(button.get()); }

std::vector<engine::Handle<engine::Button>> buttonsUnder(const engine::Handle<engine::GameObject>& parent) {
  std::vector<engine::Handle<engine::Button>> out;
  if (!parent) return out;
  // The puzzle's grids are read while their panel may still be hidden.
  for (engine::Button* b : parent->getComponentsInChildren<engine::Button>(true)) out.emplace_back(b);
  return out;
}

}  // namespace

std::vector<engine::Button*> QuizChallengeManager::letterButtons() const {
  // Letter buttons are never deactivated (the remove-letters hint scales them to
  // 0); they are read while the puzzle panel may still be hidden.
  return view.gridLetrasRandom ? view.gridLetrasRandom->getComponentsInChildren<engine::Button>(true)
                               : std::vector<engine::Button*>{};
}

// Compares with exactly 1, so the panel does not count as shown while the 0.15 second growth after
// a solve is still running.
bool QuizChallengeManager::completedShown() const {
  return view.panelCompleted && view.panelCompleted->transform().localScale.x == 1.0f;
}

// Hidden means the name at scale 0 and the card's second image tinted black, which leaves a
// silhouette; revealed sets full scale and white, the untinted picture.
void QuizChallengeManager::setCardRevealed(bool revealed) {
  if (!view.cartaQuizGame) return;
  if (engine::Text* name = view.cartaQuizGame->getComponentInChildren<engine::Text>()) {
    const float s = revealed ? 1.0f : 0.0f;
    name->gameObject().transform().localScale = {s, s, s};
  }
  std::vector<engine::Image*> images = view.cartaQuizGame->getComponentsInChildren<engine::Image>();
  if (images.size() >= 2) images[1]->color = revealed ? engine::Color::white() : engine::Color::black();
}

// Opens the puzzle for card nBoton: lays out the answer slots, deals the letters, starts the
// panel's animation, then draws the card. An index outside lJugadoresCargar does nothing. The
// slots are expected to be in the state ReiniciarGameQuiz leaves, because opening only hides spare
// ones and never shows them again.
void QuizChallengeManager::CargarPanelQuizGame(int nBoton) {
  // A solved puzzle is recorded before another card opens.
  if (pendingSolve_) return;
  if (nBoton < 0 || static_cast<std::size_t>(nBoton) >= lJugadoresCargar.size()) return;
  // Has to precede SetLetrasAleatorias, which deals the letters of respuesta_ that this call fills
  // in.
  SetBotonesGridRespuesta(nBoton);
  SetLetrasAleatorias();
  AnimarPanelQuiz();
  const JugadorZan& jugador = *lJugadoresCargar[static_cast<std::size_t>(nBoton)];
  // ListaJugadores only accepts ids that parse, so for its players the fallback of 0 is not used.
  codeJugadorActual = quiz::parseCode(jugador.playerId).value_or(0);
  if (view.cartaQuizGame && f) f->CargarCarta(*view.cartaQuizGame, jugador);
  std::vector<engine::Button*> cards = cardButtons();
  if (static_cast<std::size_t>(nBoton) < cards.size()) {
    std::vector<engine::Image*> images =
        cards[static_cast<std::size_t>(nBoton)]->gameObject().getComponentsInChildren<engine::Image>();
    // The daily name is played again even when solved before.
    if (!diario_ && !images.empty() && images.back()->gameObject().transform().localScale.x > 0)
      CargarNivelCompleted();
  }
  if (view.btnRestart) view.btnRestart->gameObject().setActive(false);
  letrasQuitadas = false;
  placedOrder_.clear();
  ComprobarPistasDisponibles();
}

// Splits the name over two rows of slots and hides the rest. For "AB_CDE" filaUno is 2, filaDos is
// 3 and respuesta_ holds the five letters without the underscore, so the first row shows two slots
// and the second three.
void QuizChallengeManager::SetBotonesGridRespuesta(int nBoton) {
  view.botonesGrid1 = buttonsUnder(view.gridLetrasRespuesta1);
  view.botonesGrid2 = buttonsUnder(view.gridLetrasRespuesta2);
  const quiz::AnswerRows rows = quiz::splitAnswer(lJugadoresCargar[static_cast<std::size_t>(nBoton)]->nombre);
  filaUno = rows.filaUno;
  filaDos = rows.filaDos;
  respuesta_ = rows.respuesta;
  respuestaJugador = quiz::joined(respuesta_);
  // A one-row answer hides the second grid as a whole. targetSlot checks that the grid is active
  // before it looks for a slot there.
  if (filaDos == 0) {
    if (view.gridLetrasRespuesta2) view.gridLetrasRespuesta2->setActive(false);
  } else {
    for (std::size_t i = static_cast<std::size_t>(filaDos); i < view.botonesGrid2.size(); ++i)
      view.botonesGrid2[i]->gameObject().setActive(false);
  }
  for (std::size_t i = static_cast<std::size_t>(filaUno); i < view.botonesGrid1.size(); ++i)
    view.botonesGrid1[i]->gameObject().setActive(false);
}

// Filler letters are plain A to Z, so an accented letter among the buttons can only come from the
// answer.
std::string QuizChallengeManager::GetLetter() {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return std::string(1, kAlphabet[static_cast<std::size_t>(engine::random::range(0, 26))]);
}

void QuizChallengeManager::SetLetrasAleatorias() {
  std::vector<engine::Button*> keys = letterButtons();
  const int n = static_cast<int>(keys.size());
  std::vector<bool> taken(keys.size(), false);
  // Entries longer than the letter buttons never reach a puzzle (ListaJugadores).
  assert(respuesta_.size() <= keys.size());
  for (const std::string& letter : respuesta_) {
    int i = 0;
    // Draws again until a free button turns up. This ends only because the answer is no longer
    // than the number of buttons; otherwise the loop would run forever once all were taken.
    do i = engine::random::range(0, n);
    while (taken[static_cast<std::size_t>(i)]);
    taken[static_cast<std::size_t>(i)] = true;
    if (engine::Text* label = labelOf(keys[static_cast<std::size_t>(i)])) label->text = letter;
  }
  // The remaining buttons get random letters, which may repeat letters of the answer.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (taken[i]) continue;
    if (engine::Text* label = labelOf(keys[i])) label->text = GetLetter();
  }
}

void QuizChallengeManager::AnimarPanelQuiz() {
  if (engine::GameObject* screen = levelScreen()) world().tweens().scale(*screen, {0, 0, 0}, 0.5f);
  if (!view.panelQuizGame) return;
  view.panelQuizGame->setActive(true);
  // The panel is activated at once but waits 0.5 seconds to grow, the time the level screen takes
  // to shrink.
  world().tweens().scale(*view.panelQuizGame, {1, 1, 1}, 0.5f).setDelay(0.5f);
}

// Finds the first empty visible slot, all of row one before row two. Gaps are filled first: if the
// second of four letters was returned, the next letter goes there and not to the end. An empty
// handle means that there is no room.
engine::Handle<engine::Button> QuizChallengeManager::targetSlot() const {
  auto freeIn = [](const std::vector<engine::Handle<engine::Button>>& row,
                   int length) -> engine::Handle<engine::Button> {
    for (int i = 0; i < length && i < static_cast<int>(row.size()); ++i) {
      const engine::Handle<engine::Button>& slot = row[static_cast<std::size_t>(i)];
      engine::Text* label = labelOf(slot);
      if (label && label->text.empty() && slot->gameObject().activeSelf()) return slot;
    }
    return nullptr;
  };
  if (engine::Handle<engine::Button> slot = freeIn(view.botonesGrid1, filaUno)) return slot;
  if (view.gridLetrasRespuesta2 && view.gridLetrasRespuesta2->activeSelf())
    return freeIn(view.botonesGrid2, filaDos);
  return nullptr;
}

// Moves a letter from a tapped button to the next free slot. The button stays in place with an
// empty label, which is how other methods know it has been used. botonesCompletos, placedOrder_
// and the restart button must change along with each move.
void QuizChallengeManager::LetraElegida(engine::GameObject& buttonObj) {
  if (f) f->AnimationZoom2(buttonObj);
  engine::Text* label = labelOf(buttonObj);
  if (!label || label->text.empty() || isStandardYellow(label->color)) return;
  engine::Handle<engine::Button> slot = targetSlot();
  if (!slot) return;
  // Copied before the button's label is cleared below, since the text exists nowhere else.
  // targetSlot only returns slots that have a label, so no null check is needed.
  labelOf(slot)->text = label->text;
  playSound(view.sonidoClick);
  label->text.clear();
  ++botonesCompletos;
  placedOrder_.push_back(slot);
  if (view.btnRestart && !view.btnRestart->gameObject().activeSelf())
    view.btnRestart->gameObject().setActive(true);
  // The name is checked only when the count reaches the full length, so a partly filled answer is
  // never reported as wrong.
  if (botonesCompletos == answerLength()) ComprobarNombre();
}

// Sends a slot's letter back to the first empty letter button, which need not be the one it came
// from. If no button can take it, the slot keeps its letter and the count is unchanged.
void QuizChallengeManager::LetraDevuelta(engine::GameObject& buttonObj) {
  if (f) f->AnimationZoom3(buttonObj);
  engine::Text* label = labelOf(buttonObj);
  if (!label || label->text.empty() || isStandardYellow(label->color)) return;
  playSound(view.sonidoClick);
  for (engine::Button* key : letterButtons()) {
    engine::Text* keyLabel = labelOf(key);
    // Only a key the remove-letters hint took away (scale 0) refuses the letter;
    // one still in its press animation takes it like any other.
    if (!keyLabel || !keyLabel->text.empty() || key->gameObject().transform().localScale.x <= 0.0f) continue;
    keyLabel->text = label->text;
    label->text.clear();
    --botonesCompletos;
    // Drops this slot from the typing order so that backspace does not visit it again, and clears
    // out handles whose button no longer exists.
    std::erase_if(placedOrder_,
                  [&](const engine::Handle<engine::Button>& b) { return !b || &b->gameObject() == &buttonObj; });
    if (botonesCompletos == 0 && view.btnRestart) view.btnRestart->gameObject().setActive(false);
    return;
  }
}

void QuizChallengeManager::Borrar() {
  if (view.btnRestart) {
    if (f) f->AnimationZoom2(view.btnRestart->gameObject());
  }
  playSound(view.sonidoClick);
  for (const std::vector<engine::Handle<engine::Button>>* row : {&view.botonesGrid1, &view.botonesGrid2}) {
    for (const engine::Handle<engine::Button>& slot : *row) {
      engine::Text* label = labelOf(slot);
      // Returns letters through LetraDevuelta so that the count, the typing order and the restart
      // button stay in step. A slot that is not interactable keeps its letter.
      if (label && !label->text.empty() && slot->interactable) LetraDevuelta(slot->gameObject());
    }
  }
}

void QuizChallengeManager::TeclaLetra(const std::string& letter) {
  if (!view.panelQuizGame || !view.panelQuizGame->activeSelf()) return;
  for (engine::Button* key : letterButtons()) {
    engine::Text* label = labelOf(key);
    // A used button has an empty label and so cannot match. With two buttons showing the same
    // letter, the first usable one is pressed, and the next key press finds the other.
    if (label && label->text == letter && key->interactable && key->gameObject().transform().localScale.x > 0) {
      key->click();  // the tap's own path: the press look and the handler
      return;
    }
  }
}

void QuizChallengeManager::TeclaBorrar() {
  if (!view.panelQuizGame || !view.panelQuizGame->activeSelf()) return;
  // Walks backwards to undo the letter placed last, wherever it stands in the rows. Slots that
  // have been emptied or locked are passed over.
  for (auto it = placedOrder_.rbegin(); it != placedOrder_.rend(); ++it) {
    engine::Text* label = labelOf(*it);
    if (label && !label->text.empty() && *it && (*it)->interactable) {
      (*it)->click();
      // Return straight after the click: LetraDevuelta erases from placedOrder_, which would
      // invalidate the iterator if the loop went on.
      return;
    }
  }
}

// Compares the slots, read row one then row two, with the answer without its underscore. Hidden
// spare slots are read too, but their empty labels add nothing.
void QuizChallengeManager::ComprobarNombre() {
  std::string typed;
  for (const std::vector<engine::Handle<engine::Button>>* row : {&view.botonesGrid1, &view.botonesGrid2}) {
    for (const engine::Handle<engine::Button>& slot : *row) {
      if (engine::Text* label = labelOf(slot)) typed += label->text;
    }
  }
  if (typed == respuestaJugador) {
    engine::log::info("Correcto");
    if (engine::GameObject* refused = view.panelRefused.get()) {
      // An earlier wrong try may still have its delayed hide waiting; it is cancelled and the
      // message removed at once.
      world().tweens().cancel(*refused);
      refused->transform().localScale = {0, 0, 0};
    }
    BloquearBotonesEnAcierto();
    // A solved puzzle takes no more hints, and is recorded once, for this player.
    for (engine::Button* hint :
         {view.btnPistaResultado.get(), view.btnPistaDelete.get(), view.btnPistaLetra.get()}) {
      if (hint) hint->interactable = false;
    }
    if (view.panelCompleted) world().tweens().scale(*view.panelCompleted, {1, 1, 1}, 0.15f);
    // An engaged pendingSolve_ means a solve is already waiting, so a second check cannot start
    // another routine or record the name twice.
    if (!pendingSolve_) {
      pendingSolve_ = codeJugadorActual;
      setCardRevealed(true);
      startRoutine([](QuizChallengeManager& self) -> engine::Routine {
        float counter = self.world().time().deltaTime;
        co_await engine::nextFrame();
        // Adds up frame times until kSolveDelay has passed, which leaves the completed panel and
        // the revealed card on screen before the puzzle closes.
        while (counter < quiz::kSolveDelay) {
          counter += self.world().time().deltaTime;
          co_await engine::nextFrame();
        }
        // The back button may have committed the solve during the wait. commitSolve reads
        // pendingSolve_ without a check, so it must be tested again here.
        if (self.pendingSolve_) self.commitSolve();
      }(*this));
    }
    playSound(view.sonidoAcierto);
    return;
  }
  engine::log::info("Incorrecto");
  playSound(view.sonidoFallo);
  if (engine::GameObject* refused = view.panelRefused.get()) {
    world().tweens().cancel(*refused);
    refused->transform().localScale = {1, 1, 1};
    // A tween of zero length with a delay acts as a timer that hides the message. The cancel above
    // stops the timer of an earlier try from hiding this message too soon.
    world().tweens().scale(*refused, {0, 0, 0}, 0).setDelay(quiz::kRefusedSeconds);
  }
  if (f) {
    if (view.gridLetrasRespuesta1) f->RotaryEscalar(*view.gridLetrasRespuesta1);
    if (view.gridLetrasRespuesta2 && view.gridLetrasRespuesta2->activeSelf())
      f->RotaryEscalar(*view.gridLetrasRespuesta2);
  }
}

// Needs pendingSolve_ to be set. It pays the coins, stores the code, saves, and then leaves by the
// daily result or by the level grid.
void QuizChallengeManager::commitSolve() {
  const std::int32_t code = *pendingSolve_;
  // Cleared before anything else happens, so the waiting routine and the back button find nothing
  // left to record.
  pendingSolve_.reset();
  Player& player = jug();
  const bool nuevo = std::find(player.challengeCodes.begin(), player.challengeCodes.end(), code) ==
                     player.challengeCodes.end();
  // A name pays once: the daily play may open one solved before.
  if (nuevo || !diario_) player.puntos += quiz::kCoinsPerSolve;
  if (nuevo) player.challengeCodes.push_back(code);
  save();
  if (diario_) {
    ResultadoDiario(true);
    return;
  }
  CargarPanelTop();
  nuevoAcierto = true;
  if (view.panelQuizGame) {
    view.panelQuizGame->setActive(false);
    view.panelQuizGame->transform().localScale = {0, 0, 0};
  }
  // Redrawn after the code is stored, so the card just solved shows its mark when the grid
  // appears.
  CargarDatosGrid(lJugadoresCargar);
  AnimarGridLevel();
  ReiniciarGameQuiz();
}

// Locking the slots also stops Borrar and TeclaBorrar, which both skip slots that are not
// interactable.
void QuizChallengeManager::BloquearBotonesEnAcierto() {
  for (const engine::Handle<engine::Button>& slot : view.botonesGrid1) slot->interactable = false;
  for (const engine::Handle<engine::Button>& slot : view.botonesGrid2) slot->interactable = false;
}

// Fills in the answer of a puzzle solved before. The rows end up full, so targetSlot finds no room
// and tapped letters stay where they are; nothing is checked or paid again.
void QuizChallengeManager::CargarNivelCompleted() {
  for (int j = 0; j < filaDos && j < static_cast<int>(view.botonesGrid2.size()); ++j) {
    const engine::Handle<engine::Button>& slot = view.botonesGrid2[static_cast<std::size_t>(j)];
    // Row two continues where row one ends: with filaUno 2, its first slot shows respuesta_[2].
    if (engine::Text* label = labelOf(slot)) label->text = respuesta_[static_cast<std::size_t>(filaUno + j)];
    slot->interactable = false;
  }
  for (int j = 0; j < filaUno && j < static_cast<int>(view.botonesGrid1.size()); ++j) {
    const engine::Handle<engine::Button>& slot = view.botonesGrid1[static_cast<std::size_t>(j)];
    if (engine::Text* label = labelOf(slot)) label->text = respuesta_[static_cast<std::size_t>(j)];
    slot->interactable = false;
  }
  if (view.panelCompleted) view.panelCompleted->transform().localScale = {1, 1, 1};
  setCardRevealed(true);
}

// Restores slots, letter buttons and card for the next puzzle. Without it, slots hidden for a
// short name would stay hidden for a longer one. The letter buttons keep their old texts, as
// SetLetrasAleatorias overwrites each of them.
void QuizChallengeManager::ReiniciarGameQuiz() {
  for (const std::vector<engine::Handle<engine::Button>>* row : {&view.botonesGrid1, &view.botonesGrid2}) {
    for (const engine::Handle<engine::Button>& slot : *row) {
      if (engine::Text* label = labelOf(slot)) label->text.clear();
      slot->interactable = true;
      slot->gameObject().setActive(true);
    }
  }
  for (engine::Button* key : letterButtons()) {
    key->interactable = true;
    key->gameObject().transform().localScale = {1, 1, 1};
  }
  if (view.gridLetrasRespuesta2) view.gridLetrasRespuesta2->setActive(true);
  botonesCompletos = 0;
  placedOrder_.clear();
  setCardRevealed(false);
  if (view.panelCompleted) view.panelCompleted->transform().localScale = {0, 0, 0};
}

}  // namespace game
