// The higher-or-lower game's round: dealing, the question, the answer, the end.
#include "game/higherlower/HigherLowerManager.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/ScoreLabel.h"
#include "game/data/SharedDataSetup.h"
#include "game/higherlower/HigherLowerRules.h"
#include "game/higherlower/PanelFin.h"
#include "game/menu/PlayerScore.h"
#include "game/ui/KeyPress.h"
#include "game/cards/PositionNames.h"
#include "game/ui/Tr.h"
#include "game/cards/DisplayName.h"

namespace game {

namespace hl = higherlower;

namespace {

// Plays one round per scene load: start() deals two cards, chooses the asked attribute and shows
// the scores, and ComprobarAcierto() judges the player's call. A right answer stores the new score
// in a preference and, outside the daily run, the second card in the static jugadorActual;
// Continue() then reloads the scene, whose start() picks them up. A wrong answer banks the score
// and opens the end panel, from where ReiniciarJuego() or SalirDelJuego() goes on. The daily hooks
// are asked first for the cards and the attribute, and the random draw is used when they return
// false.
constexpr int kScene = 2;
constexpr int kMenuScene = 0;
// Written by SumarPuntos() and set to 0 by ReiniciarJuego(); it carries the running score across
// reloads.
constexpr const char* kScoreKey = "score";
constexpr const char* kRecordKey = "recordhl";

engine::Color yellow() { return engine::Color{1.0f, 0.9215686f, 0.0156863f, 1.0f}; }

void setText(engine::Handle<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

bool HigherLowerManager::leaderboardLoadFailed() { return PlayerScore::cargarError; }

void HigherLowerManager::start() {
  // Asserts vanish in a build with NDEBUG, so the methods below still test each handle before
  // using it.
  assert(ui::complete(view) && "higher-or-lower: the scene left a part of the view unset");
  if (!data) data = world().findObjectOfType<DataManager>();
  // Started without the menu (--scene 2): the shared data as a menu start leaves it.
  if (!data) data = &ensureSharedData(world());
  if (f && data && !f->dm) f->dm = data;
  // Connected before the deck is checked, so that Enter can still press NEW GAME on the end panel
  // when no round is dealt.
  world().events().keyPressed.connect(*this, [](HigherLowerManager& m, engine::Key key) { m.TeclaPulsada(key); });
  if (!data || !hl::canDeal(data->lJugadores)) {
    showNotEnoughCards();
    return;
  }
  // Reads jugadorActual, which CargarCartas() may clear, so it runs first. AtributoAlAzar() in
  // turn needs both cards, because a goalkeeper changes the choice of word.
  AnimacionesInicioCartas();
  CargarCartas();
  AtributoAlAzar();
  AsignarPuntos();
  // Opens ComprobarAcierto(), which ignores answers until the cards and the attribute are set.
  dealt_ = true;
}

void HigherLowerManager::showNotEnoughCards() {
  engine::log::warning("higher-or-lower: the card database has fewer than two different players; no round dealt");
  if (view.btnHigher) view.btnHigher->interactable = false;
  if (view.btnLower) view.btnLower->interactable = false;
  if (view.pFin) {
    // Set before the panel is activated, so that it is already in place when the panel appears.
    if (PanelFin* panel = view.pFin->getComponent<PanelFin>()) panel->sinCartas = true;
    view.pFin->setActive(true);
  }
}

void HigherLowerManager::AnimacionesInicioCartas() {
  if (view.carta1) {
    // Continue() moved card 2 to this same height before the reload, so the carried card stands
    // there at once instead of sliding in again.
    if (jugadorActual) {
      view.carta1->transform().localPosition = {0, hl::kCardRestY, 0};
    } else {
      world().tweens().moveLocalY(*view.carta1, hl::kCardRestY, 0.5f);
    }
  }
  // The delay equals the length of card 1's slide, so card 2 grows once card 1 has arrived.
  if (view.carta2) world().tweens().scale(*view.carta2, {0.7f, 0.7f, 0}, 0.5f).setDelay(0.5f);
}

void HigherLowerManager::CargarCartas() {
  // When the daily run has supplied the cards, the random deal below must not replace them.
  if (CartasDiarias()) return;
  const std::vector<JugadorZan>& deck = data->lJugadores;
  const int count = static_cast<int>(deck.size());
  indexCarta1_.reset();
  if (jugadorActual) {
    // The carried card is used only while it is still part of the database.
    indexCarta1_ = hl::findCarried(deck, *jugadorActual);
    // Without this a card that has left the database would still count as carried; card 1 is drawn
    // at random instead.
    if (!indexCarta1_) jugadorActual.reset();
  }
  // The upper bound is exclusive, and start() has already made sure through canDeal() that the
  // deck is not empty.
  if (!indexCarta1_) indexCarta1_ = static_cast<std::size_t>(engine::random::range(0, count));
  jugadorCarta1 = deck[*indexCarta1_];
  // canDeal() guarantees a player with another id, so this ends.
  jugadorCarta2 = deck[hl::drawOpponent(deck, jugadorCarta1.playerId)];
  CargarStats();
}

std::vector<engine::Text*> HigherLowerManager::labels(engine::Handle<engine::GameObject>& card) const {
  if (!card) return {};
  return card->getComponentsInChildren<engine::Text>();
}

// Label order on a card: 0 rating, 1 position, 2 to 7 the six attributes, 8 name. A card with
// fewer than nine labels is left as it is.
void HigherLowerManager::fillValues(std::vector<engine::Text*>& texts, const JugadorZan& jugador,
                                    bool withRating) {
  if (texts.size() < 9) return;
  if (withRating) texts[0]->text = std::to_string(jugador.media);
  const auto& abbr = hl::abbreviations(hl::isGoalkeeper(jugador));
  const auto values = hl::attributes(jugador);
  for (std::size_t i = 0; i < 6; ++i) texts[2 + i]->text = std::to_string(values[i]) + tr(abbr[i]);
}

void HigherLowerManager::CargarStats() {
  std::vector<engine::Text*> texts1 = labels(view.carta1);
  if (texts1.size() >= 9) {
    fillValues(texts1, jugadorCarta1, true);
    texts1[1]->text = cards::positionName(jugadorCarta1.posicion);
    texts1[8]->text = displayName(jugadorCarta1.nombre);
    if (view.carta1Tipo) CargarTipoCartas(jugadorCarta1, *view.carta1Tipo, texts1);
  }
  std::vector<engine::Text*> texts2 = labels(view.carta2);
  if (texts2.size() >= 9) {
    texts2[1]->text = cards::positionName(jugadorCarta2.posicion);
    // Hidden values under the card's own abbreviations (a goalkeeper's differ).
    const auto& abbr = hl::abbreviations(hl::isGoalkeeper(jugadorCarta2));
    for (std::size_t i = 0; i < 6; ++i) texts2[2 + i]->text = "??" + tr(abbr[i]);
    if (view.carta2Tipo) CargarTipoCartas(jugadorCarta2, *view.carta2Tipo, texts2);
    texts2[8]->text = displayName(jugadorCarta2.nombre);
  }
  showPictures(view.carta1, jugadorCarta1);
  showPictures(view.carta2, jugadorCarta2);
  setText(view.txtNameHas, ui::fill(tr("{} HAS"), displayName(jugadorCarta1.nombre)));
  const std::string than = displayName(jugadorCarta2.nombre);
  // The test uses the display name, since that is the form that follows the word in the sentence.
  const char* thanPattern = ui::startsWithVowel(than)
                                // TRANSLATORS: before a name starting with a vowel (French elides: QU'{}).
                                ? trc("before a vowel", "THAN {}")
                                : tr("THAN {}");
  setText(view.txtThanName, ui::fill(thanPattern, than));
}

void HigherLowerManager::showPictures(engine::Handle<engine::GameObject>& card, const JugadorZan& jugador) {
  if (!card || !f) return;
  // The card view's images after its background: photo, flag, crest.
  std::vector<engine::Image*> images = card->getComponentsInChildren<engine::Image>();
  // Image 0 is the background and 1 to 3 are the pictures, so fewer than four means there is no
  // full set to fill.
  if (images.size() < 4) return;
  const std::optional<engine::Sprite> pictures[3] = {f->CargarFotoJugador(jugador.urlFoto),
                                                     f->CargarNacionalidad(jugador.nacionalidad),
                                                     f->CargarEquipo(jugador.equipo)};
  for (std::size_t k = 0; k < 3; ++k) {
    images[k + 1]->sprite = pictures[k];
    // The colour is set in both cases, so an image cleared for want of a picture shows again once
    // it gets one.
    images[k + 1]->color = pictures[k] ? engine::Color::white() : engine::Color::clear();
  }
}

void HigherLowerManager::CargarTipoCartas(const JugadorZan& jugador, engine::Image& carta,
                                          const std::vector<engine::Text*>& txtValues) {
  const hl::CardLook look = hl::cardLook(jugador.tipo);
  // A negative look index becomes a huge number in the cast and fails this test too, so the card
  // keeps the background it has.
  if (static_cast<std::size_t>(look.lookIndex) < tipoCartas.size()) {
    carta.sprite = tipoCartas[static_cast<std::size_t>(look.lookIndex)];
  }
  // A look without a label colour leaves the labels in the colours they already have.
  if (!look.labelColour) return;
  for (engine::Text* text : txtValues) text->color = *look.labelColour;
}

void HigherLowerManager::AtributoAlAzar() {
  if (AtributoDiario()) return;
  const int r = engine::random::range(0, 10);
  // One goalkeeper among the two cards is enough to set the flag.
  const bool goalkeeper = hl::isGoalkeeper(jugadorCarta1) || hl::isGoalkeeper(jugadorCarta2);
  // The untranslated word is kept for comparing and scoring; only the label gets the wording from
  // askedWord().
  atributo = std::string(hl::attributeWord(r, goalkeeper));
  setText(view.txtAttribute, hl::askedWord(atributo));
}

void HigherLowerManager::AsignarPuntos() {
  const int s = engine::prefs::getInt(kScoreKey, 0);
  setText(view.txtScore, ui::fill(tr("SCORE: {}"), ui::number(s)));
  highscore = engine::prefs::getInt(kRecordKey, 0);
  engine::log::info("HIHG: " + std::to_string(highscore));
  // With a record of 12 and a score of 5 the label shows 12. With a score of 12 or 15 it shows the
  // score itself and the score turns yellow. With no record yet the label is not touched. The
  // stored record does not change here; bankScore() raises it when the game ends.
  if (highscore > s) {
    if (highscore >= 1) setText(view.txtHighScore, ui::fill(tr("HIGHSCORE: {}"), ui::number(highscore)));
  } else if (highscore != 0) {
    setText(view.txtHighScore, ui::fill(tr("HIGHSCORE: {}"), ui::number(s)));
    if (view.txtScore) view.txtScore->color = yellow();
  }
}

void HigherLowerManager::MostrarCarta2Stats() {
  std::vector<engine::Text*> texts2 = labels(view.carta2);
  fillValues(texts2, jugadorCarta2, true);
}

void HigherLowerManager::ComprobarAcierto(int selected) {
  if (!dealt_) return;
  MostrarCarta2Stats();
  // One answer per round: with both buttons disabled the call cannot be changed after card 2's
  // values are revealed.
  if (view.btnHigher) view.btnHigher->interactable = false;
  if (view.btnLower) view.btnLower->interactable = false;
  const bool right = hl::isRightAnswer(hl::attributeValue(jugadorCarta1, atributo),
                                       hl::attributeValue(jugadorCarta2, atributo), selected);
  // Set before the end panel is activated further down, so the relation to show is ready by then.
  PanelFin::hl = std::string(hl::relationShown(selected, right));
  LlamadaDiaria(selected, right);
  if (right) {
    engine::log::info("ACERTADO!");
    if (!diaria_) jugadorActual = jugadorCarta2;  // the daily run deals its own next card
    // Goes before AsignarPuntos(), which reads the stored score back into the label, and before
    // the "+" text, which needs puntosGanados.
    SumarPuntos();
    AsignarPuntos();
    setText(view.pCorrectScore, "+" + std::to_string(puntosGanados));
    if (view.pCorrect) world().tweens().scale(*view.pCorrect, {1, 1, 0}, 0.15f);
    if (view.audioAcierto) view.audioAcierto->play();
    return;
  }
  // The final score is read back from the end of the score label's text; a wrong answer adds
  // nothing, so the label still holds the total. An unset label or a text without a number counts
  // as 0.
  const std::int32_t e = trailingNumber(view.txtScore ? view.txtScore->text : std::string()).value_or(0);
  engine::log::info("PUNTOS :" + std::to_string(e));
  // Has to come before bankScore(), which raises the stored record to e; after that the comparison
  // would fail even for a new best.
  if (e > engine::prefs::getInt(kRecordKey, 0) && view.txtRecord) view.txtRecord->color = yellow();
  // The game's score becomes coins at game over, whichever way the player then
  // leaves (a new game or the menu), so it is credited exactly once.
  bankScore(e);
  if (view.btnSalir) view.btnSalir->setActive(false);
  if (view.pIncorrect) world().tweens().scale(*view.pIncorrect, {1, 1, 0}, 0.15f);
  setText(view.txtScoreFin, ui::number(e));
  setText(view.txtRecord, ui::number(e));
  if (e >= hl::kLeaderboardOfferFrom && !leaderboardLoadFailed()) {
    setText(view.txtScoreRecord, ui::fill(tr("SCORE: {}"), ui::number(e)));
    if (view.panelRecord) view.panelRecord->setActive(true);
    DataManager::AdMostrado = true;
  }
  engine::log::info("FALLO");
  if (view.audioFallo) view.audioFallo->play();
  // Comes last, when the texts, the record and the coins are already settled.
  if (view.pFin) view.pFin->setActive(true);
}

void HigherLowerManager::bankScore(std::int32_t score) {
  // Both a loss and leaving during play end up here; the flag makes the second call do nothing, so
  // the coins are not added twice.
  if (over_) return;
  over_ = true;
  if (score > engine::prefs::getInt(kRecordKey, 0)) engine::prefs::setInt(kRecordKey, score);
  // A score of 0 brings no coins, so there is nothing to save.
  if (score <= 0) return;
  DataManager::jugador.puntos += score;
  DataManager::jugador.SavePlayer();  // a failure is reported by the save; the coins stay in memory
}

void HigherLowerManager::SalirDelJuego() {
  // A second press while the menu is loading is ignored.
  if (leaving_) return;
  leaving_ = true;
  // After a loss ComprobarAcierto() has already banked the score, so only the menu load remains.
  // During play the score comes from the preference, which SumarPuntos() updates on each right
  // answer.
  if (!over_) {
    const std::int32_t score = engine::prefs::getInt(kScoreKey, 0);
    bankScore(score);
    engine::log::info("higher-or-lower: left during play, score " + std::to_string(score) + " banked");
    FinDiario(false);
  }
  world().scenes().loadScene(kMenuScene);
}

void HigherLowerManager::SumarPuntos() {
  // Adds to the number shown, not to the preference: a label ending in 12 and 3 points won store
  // 15. The label itself changes only when AsignarPuntos() runs.
  const std::int32_t c = trailingNumber(view.txtScore ? view.txtScore->text : std::string()).value_or(0);
  puntosGanados = hl::pointsFor(atributo);
  engine::prefs::setInt(kScoreKey, c + puntosGanados);
}

void HigherLowerManager::Continue() {
  if (view.carta1) world().tweens().scale(*view.carta1, {0, 0, 0}, 0.35f);
  // The reload hangs on the end of card 2's move; without a card there is no move to wait for, so
  // it is called directly.
  if (!view.carta2) {
    onCompleteFunc();
    return;
  }
  world()
      .tweens()
      .moveLocalY(*view.carta2, hl::kCardRestY, 0.75f)
      .setEase(engine::Ease::InOutBack)
      .setOnComplete(*this, [](HigherLowerManager& self) { self.onCompleteFunc(); });
}

void HigherLowerManager::onCompleteFunc() { world().scenes().loadScene(kScene); }

void HigherLowerManager::ButtonClick(engine::GameObject& go) {
  world().tweens().scale(go, {0.9f, 0.9f, 0}, 0.5f);
  // The delay lets the shrink to 0.9 finish before the button grows back, one second in all.
  world().tweens().scale(go, {1, 1, 0}, 0.5f).setDelay(0.5f);
}

void HigherLowerManager::CerrarPanel(engine::GameObject& go) { go.setActive(false); }

void HigherLowerManager::ReiniciarJuego() {
  // Without a carried card the new game draws card 1 at random and slides it in.
  jugadorActual.reset();
  // The finished game's score was credited at game over.
  engine::prefs::setInt(kScoreKey, 0);
  // The draw spans 1 to 10, so at most 2.5 covers 1.5 of 9, about one restart in six if the draw
  // is even. Otherwise the flag keeps its value.
  if (engine::random::range(1.0f, 10.0f) <= 2.5f) DataManager::AdMostrado = false;
  CargarEscena();
}

namespace {
// The world is held by reference across the wait, so it has to outlive the routine. The operation
// is kept in the routine's own frame until it is done, and a null one ends the routine at once.
engine::Routine loadAndWait(engine::World& world) {
  std::shared_ptr<engine::AsyncOperation> operation = world.scenes().loadSceneAsync(kScene);
  if (!operation) co_return;
  co_await engine::until(operation);
}
}  // namespace

void HigherLowerManager::CargarEscena() { startRoutine(loadAndWait(world())); }

bool HigherLowerManager::CopiarResultado() {
  const std::int32_t score = trailingNumber(view.txtScoreFin ? view.txtScoreFin->text : std::string()).value_or(0);
  // The best score in the copied line is thus at least the score beside it, whatever the stored
  // record holds.
  const std::int32_t best = std::max(score, engine::prefs::getInt(kRecordKey, 0));
  if (engine::clipboard::copy(hl::resultLine(score, best))) return true;
  engine::log::warning("higher-or-lower: the result could not be copied");
  return false;
}

// Keys press the same buttons as the pointer and do not call the game's methods directly. A key
// without a meaning, or one whose button is unset, leaves the target null and does nothing.
void HigherLowerManager::TeclaPulsada(engine::Key key) {
  using engine::Key;
  engine::Button* target = nullptr;
  if (key == Key::Up || key == Key::H) target = view.btnHigher.get();
  if (key == Key::Down || key == Key::L) target = view.btnLower.get();
  if (key == Key::Enter) {
    // The panel is shown by scaling it up to 1, so Enter works only once that animation has
    // finished. This is tested before the end panel.
    if (view.pCorrect && view.pCorrect->transform().localScale.x == 1) target = view.btnContinue.get();
    else if (view.pFin && view.pFin->activeInHierarchy()) target = view.btnNewGame.get();
  }
  if (target) ui::pressFromKey(world(), *target);
}

void HigherLowerManager::remapReferences(const engine::ObjectRemap& remap) {
  // f is not among the parts listed in the view's each(), so it is remapped on its own.
  remap.apply(f);
  ui::remap(view, remap);
}

}  // namespace game
