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

engine::Text* labelOf(const engine::Handle<engine::Button>& button) {
  return button ? button->gameObject().getComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

void QuizChallengeManager::ComprobarPistasDisponibles() {
  const bool fillsEverySlot = static_cast<std::size_t>(answerLength()) ==
                              botonesGrid1.size() + botonesGrid2.size();
  // A solve waiting to be recorded takes no more hints either.
  const quiz::HintButtons on = quiz::hintsAvailable(jug().puntos, fillsEverySlot, letrasQuitadas,
                                                    completedShown() || pendingSolve_.has_value());
  if (btnPistaResultado) btnPistaResultado->interactable = on.resolver;
  if (btnPistaDelete) btnPistaDelete->interactable = on.quitarLetras;
  if (btnPistaLetra) btnPistaLetra->interactable = on.mostrarLetra;
}

void QuizChallengeManager::MostrarLetra() {
  if (pendingSolve_ || completedShown()) return;
  if (jug().puntos < quiz::kPriceShowLetter || botonesCompletos >= answerLength()) return;
  auto hasFree = [&](const std::vector<engine::Handle<engine::Button>>& row, int length) {
    for (int i = 0; i < length && i < static_cast<int>(row.size()); ++i) {
      const auto& slot = row[static_cast<std::size_t>(i)];
      engine::Text* label = labelOf(slot);
      if (label && label->text.empty() && slot->interactable) return true;
    }
    return false;
  };
  const bool row2Shown = gridLetrasRespuesta2 && gridLetrasRespuesta2->activeSelf();
  const bool free1 = hasFree(botonesGrid1, filaUno);
  const bool free2 = row2Shown && hasFree(botonesGrid2, filaDos);
  if (!free1 && !free2) return;
  if (btnPistaLetra && f) f->AnimationZoom2(btnPistaLetra->gameObject());

  int row = row2Shown ? engine::random::range(1, 3) : 1;
  if (row == 1 && !free1) row = 2;
  else if (row == 2 && !free2) row = 1;
  const std::vector<engine::Handle<engine::Button>>& slots = row == 1 ? botonesGrid1 : botonesGrid2;
  const int length = row == 1 ? filaUno : filaDos;
  int index = 0;
  do index = engine::random::range(0, length);
  while (!labelOf(slots[static_cast<std::size_t>(index)])->text.empty());
  const std::string& letter = respuesta_[static_cast<std::size_t>(row == 1 ? index : filaUno + index)];
  labelOf(slots[static_cast<std::size_t>(index)])->text = letter;
  slots[static_cast<std::size_t>(index)]->interactable = false;
  for (engine::Button* key : letterButtons()) {
    engine::Text* label = key->gameObject().getComponentInChildren<engine::Text>();
    if (key->interactable && label && label->text == letter) {
      key->interactable = false;
      break;
    }
  }
  playSound(sonidoClick);
  jug().puntos -= quiz::kPriceShowLetter;
  ++botonesCompletos;
  save();
  CargarPanelTop();
  ComprobarPistasDisponibles();
  if (botonesCompletos == answerLength()) ComprobarNombre();
}

void QuizChallengeManager::QuitarLetras() {
  if (pendingSolve_ || completedShown()) return;
  if (jug().puntos < quiz::kPriceRemoveLetters || botonesCompletos == answerLength()) return;
  Borrar();
  if (btnPistaDelete && f) f->AnimationZoom2(btnPistaDelete->gameObject());
  std::vector<engine::Button*> keys = letterButtons();
  std::vector<quiz::LetterButton> state;
  for (engine::Button* key : keys) {
    engine::Text* label = key->gameObject().getComponentInChildren<engine::Text>();
    state.push_back(
        {label ? label->text : std::string(), key->interactable, key->gameObject().transform().localScale.x});
  }
  for (std::size_t i : quiz::lettersToRemove(state, respuesta_))
    keys[i]->gameObject().transform().localScale = {0, 0, 0};
  playSound(sonidoClick);
  jug().puntos -= quiz::kPriceRemoveLetters;
  save();
  letrasQuitadas = true;
  ComprobarPistasDisponibles();
  CargarPanelTop();
}

void QuizChallengeManager::Resolver() {
  if (pendingSolve_ || completedShown()) return;
  if (jug().puntos < quiz::kPriceSolve) return;
  if (btnPistaResultado && f) f->AnimationZoom2(btnPistaResultado->gameObject());
  for (int j = 0; j < filaUno && j < static_cast<int>(botonesGrid1.size()); ++j) {
    if (engine::Text* label = labelOf(botonesGrid1[static_cast<std::size_t>(j)]))
      label->text = respuesta_[static_cast<std::size_t>(j)];
    ++botonesCompletos;
  }
  if (gridLetrasRespuesta2 && gridLetrasRespuesta2->activeSelf()) {
    for (int j = 0; j < filaDos && j < static_cast<int>(botonesGrid2.size()); ++j) {
      if (engine::Text* label = labelOf(botonesGrid2[static_cast<std::size_t>(j)])) {
        label->text = respuesta_[static_cast<std::size_t>(filaUno + j)];
      }
      ++botonesCompletos;
    }
  }
  jug().puntos -= quiz::kPriceSolve;
  save();
  ComprobarPistasDisponibles();
  if (botonesCompletos >= answerLength()) ComprobarNombre();
}

void QuizChallengeManager::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(dm);
  remap.apply(f);
  remap.apply(panelPrincipalLevels);
  remap.apply(panelQuizGame);
  remap.apply(panelCompleted);
  remap.apply(sonidoAcierto);
  remap.apply(sonidoFallo);
  remap.apply(sonidoClick);
  remap.apply(gridLevelCartasMini);
  remap.apply(gridLetrasRespuesta1);
  remap.apply(gridLetrasRespuesta2);
  remap.apply(gridLetrasRandom);
  remap.apply(cartaQuizGame);
  remap.apply(btnBack);
  remap.apply(btnHome);
  remap.apply(txtPuntosChallenge);
  remap.apply(txtPuntosPlayer);
  remap.apply(btnPistaResultado);
  remap.apply(btnPistaDelete);
  remap.apply(btnPistaLetra);
  remap.apply(btnRestart);
}

}  // namespace game
