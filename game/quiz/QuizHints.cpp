// The quiz's hints, bought with coins: show a letter, remove the decoys, solve.
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/quiz/QuizChallengeManager.h"
#include "game/quiz/QuizRules.h"

namespace game {

namespace {

// Sells the three hints. Each one refuses while a solve is pending or the completed panel is up,
// checks the price, changes the puzzle, and only then takes the coins, counts the hint if the
// puzzle is the daily one, and saves. Hints that place letters also advance botonesCompletos and
// call ComprobarNombre once the name is full, the same check for a bought answer as for a shown
// letter.
engine::Text* labelOf(const engine::Handle<engine::Button>& button) {
  return button ? button->gameObject().getComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

void QuizChallengeManager::ComprobarPistasDisponibles() {
  const bool fillsEverySlot = static_cast<std::size_t>(answerLength()) ==
                              view.botonesGrid1.size() + view.botonesGrid2.size();
  // A solve waiting to be recorded takes no more hints either.
  const quiz::HintButtons on = quiz::hintsAvailable(jug().puntos, fillsEverySlot, letrasQuitadas,
                                                    completedShown() || pendingSolve_.has_value());
  if (view.btnPistaResultado) view.btnPistaResultado->interactable = on.resolver;
  if (view.btnPistaDelete) view.btnPistaDelete->interactable = on.quitarLetras;
  if (view.btnPistaLetra) view.btnPistaLetra->interactable = on.mostrarLetra;
}

// Fills one random free slot with its right letter. Every refusal comes before the coins are
// touched, so a press that cannot place a letter costs nothing.
void QuizChallengeManager::MostrarLetra() {
  if (pendingSolve_ || completedShown()) return;
  if (jug().puntos < quiz::kPriceShowLetter || botonesCompletos >= answerLength()) return;
  // A slot is free when it is empty and still interactable; only the first `length` slots of the
  // row belong to the name.
  auto hasFree = [&](const std::vector<engine::Handle<engine::Button>>& row, int length) {
    for (int i = 0; i < length && i < static_cast<int>(row.size()); ++i) {
      const auto& slot = row[static_cast<std::size_t>(i)];
      engine::Text* label = labelOf(slot);
      if (label && label->text.empty() && slot->interactable) return true;
    }
    return false;
  };
  const bool row2Shown = view.gridLetrasRespuesta2 && view.gridLetrasRespuesta2->activeSelf();
  const bool free1 = hasFree(view.botonesGrid1, filaUno);
  const bool free2 = row2Shown && hasFree(view.botonesGrid2, filaDos);
  if (!free1 && !free2) return;
  if (view.btnPistaLetra && f) f->AnimationZoom2(view.btnPistaLetra->gameObject());

  // The upper bound is exclusive, so this picks row 1 or 2. A row with no free slot is swapped for
  // the other, which the check above has shown to have one.
  int row = row2Shown ? engine::random::range(1, 3) : 1;
  if (row == 1 && !free1) row = 2;
  else if (row == 2 && !free2) row = 1;
  const std::vector<engine::Handle<engine::Button>>& slots = row == 1 ? view.botonesGrid1 : view.botonesGrid2;
  const int length = row == 1 ? filaUno : filaDos;
  int index = 0;
  // Redraws until it hits an empty slot. This ends only because the chosen row is known to have
  // one, so keep the free-slot checks ahead of it.
  do index = engine::random::range(0, length);
  while (!labelOf(slots[static_cast<std::size_t>(index)])->text.empty());
  // respuesta_ holds both rows end to end: with filaUno 6, index 2 of the second row is letter 8,
  // counting from 0.
  const std::string& letter = respuesta_[static_cast<std::size_t>(row == 1 ? index : filaUno + index)];
  labelOf(slots[static_cast<std::size_t>(index)])->text = letter;
  // Disabling the slot marks the bought letter as fixed, and hasFree no longer counts it.
  slots[static_cast<std::size_t>(index)]->interactable = false;
  // Uses up one enabled button with the same letter, as if it had been tapped. The break matters
  // for repeated letters: a name with two A's still needs its second A button.
  for (engine::Button* key : letterButtons()) {
    engine::Text* label = key->gameObject().getComponentInChildren<engine::Text>();
    if (key->interactable && label && label->text == letter) {
      key->interactable = false;
      break;
    }
  }
  playSound(view.sonidoClick);
  jug().puntos -= quiz::kPriceShowLetter;
  if (diario_) ++pistasDiarias_;
  ++botonesCompletos;
  save();
  CargarPanelTop();
  ComprobarPistasDisponibles();
  if (botonesCompletos == answerLength()) ComprobarNombre();
}

void QuizChallengeManager::QuitarLetras() {
  if (pendingSolve_ || completedShown()) return;
  if (jug().puntos < quiz::kPriceRemoveLetters || botonesCompletos == answerLength()) return;
  // Runs before the letter buttons are read, so the state gathered below is the one left after
  // clearing.
  Borrar();
  if (view.btnPistaDelete && f) f->AnimationZoom2(view.btnPistaDelete->gameObject());
  std::vector<engine::Button*> keys = letterButtons();
  std::vector<quiz::LetterButton> state;
  for (engine::Button* key : keys) {
    engine::Text* label = key->gameObject().getComponentInChildren<engine::Text>();
    state.push_back(
        {label ? label->text : std::string(), key->interactable, key->gameObject().transform().localScale.x});
  }
  // The returned indices refer to `state`, which was filled in the order of `keys`, so the two
  // must stay parallel. Removed buttons are shrunk to nothing, not deactivated, and their scale is
  // part of the state passed in.
  for (std::size_t i : quiz::lettersToRemove(state, respuesta_))
    keys[i]->gameObject().transform().localScale = {0, 0, 0};
  playSound(view.sonidoClick);
  jug().puntos -= quiz::kPriceRemoveLetters;
  if (diario_) ++pistasDiarias_;
  save();
  // Set before the refresh below, which passes it to hintsAvailable.
  letrasQuitadas = true;
  ComprobarPistasDisponibles();
  CargarPanelTop();
}

// Writes the whole name over whatever the slots hold, row by row, then lets ComprobarNombre accept
// it like a typed answer.
void QuizChallengeManager::Resolver() {
  if (pendingSolve_ || completedShown()) return;
  if (jug().puntos < quiz::kPriceSolve) return;
  if (view.btnPistaResultado && f) f->AnimationZoom2(view.btnPistaResultado->gameObject());
  for (int j = 0; j < filaUno && j < static_cast<int>(view.botonesGrid1.size()); ++j) {
    if (engine::Text* label = labelOf(view.botonesGrid1[static_cast<std::size_t>(j)]))
      label->text = respuesta_[static_cast<std::size_t>(j)];
    ++botonesCompletos;
  }
  if (view.gridLetrasRespuesta2 && view.gridLetrasRespuesta2->activeSelf()) {
    for (int j = 0; j < filaDos && j < static_cast<int>(view.botonesGrid2.size()); ++j) {
      if (engine::Text* label = labelOf(view.botonesGrid2[static_cast<std::size_t>(j)])) {
        label->text = respuesta_[static_cast<std::size_t>(filaUno + j)];
      }
      ++botonesCompletos;
    }
  }
  jug().puntos -= quiz::kPriceSolve;
  if (diario_) ++pistasDiarias_;
  save();
  ComprobarPistasDisponibles();
  // Letters placed earlier are counted again by the loops: a 7-letter name with 2 already placed
  // reaches 9. Hence "at least" here, where MostrarLetra can test for equality.
  if (botonesCompletos >= answerLength()) ComprobarNombre();
}

void QuizChallengeManager::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(dm);
  remap.apply(f);
  ui::remap(view, remap);
  // These slot handles live outside the view, so ui::remap does not reach them.
  for (auto& slot : placedOrder_) remap.apply(slot);
}

}  // namespace game
