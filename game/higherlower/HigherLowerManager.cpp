// The higher-or-lower game's round: dealing, the question, the answer, the end.
#include "game/higherlower/HigherLowerManager.h"

#include <algorithm>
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

namespace game {

namespace hl = higherlower;

namespace {

constexpr int kScene = 2;
constexpr const char* kScoreKey = "score";
constexpr const char* kRecordKey = "recordhl";

engine::Color yellow() { return engine::Color{1.0f, 0.9215686f, 0.0156863f, 1.0f}; }

void setText(engine::Handle<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

bool HigherLowerManager::leaderboardLoadFailed() { return PlayerScore::cargarError; }

void HigherLowerManager::start() {
  if (!data) data = world().findObjectOfType<DataManager>();
  // Started without the menu (--scene 2): the shared data as a menu start leaves it.
  if (!data) data = &ensureSharedData(world());
  if (f && data && !f->dm) f->dm = data;
  world().events().keyPressed.connect(*this, [](HigherLowerManager& m, engine::Key key) { m.TeclaPulsada(key); });
  if (!data || !hl::canDeal(data->lJugadores)) {
    showNotEnoughCards();
    return;
  }
  AnimacionesInicioCartas();
  CargarCartas();
  AtributoAlAzar();
  AsignarPuntos();
  dealt_ = true;
}

void HigherLowerManager::showNotEnoughCards() {
  engine::log::warning("higher-or-lower: the card database has fewer than two different players; no round dealt");
  if (btnHigher) btnHigher->interactable = false;
  if (btnLower) btnLower->interactable = false;
  if (pFin) {
    if (PanelFin* panel = pFin->getComponent<PanelFin>()) panel->sinCartas = true;
    pFin->setActive(true);
  }
}

void HigherLowerManager::AnimacionesInicioCartas() {
  if (carta1) {
    if (jugadorActual) {
      carta1->transform().localPosition = {0, hl::kCardRestY, 0};
    } else {
      world().tweens().moveLocalY(*carta1, hl::kCardRestY, 0.5f);
    }
  }
  if (carta2) world().tweens().scale(*carta2, {0.7f, 0.7f, 0}, 0.5f).setDelay(0.5f);
}

void HigherLowerManager::CargarCartas() {
  const std::vector<JugadorZan>& deck = data->lJugadores;
  const int count = static_cast<int>(deck.size());
  indexCarta1_.reset();
  if (jugadorActual) {
    // The carried card is used only while it is still part of the database.
    indexCarta1_ = hl::findCarried(deck, *jugadorActual);
    if (!indexCarta1_) jugadorActual.reset();
  }
  const bool carried = indexCarta1_.has_value();
  if (!carried) indexCarta1_ = static_cast<std::size_t>(engine::random::range(0, count));
  jugadorCarta1 = deck[*indexCarta1_];
  // canDeal() guarantees a player with another id, so this ends.
  while (true) {
    const std::size_t i = static_cast<std::size_t>(engine::random::range(0, count));
    if (!carried && i == *indexCarta1_) continue;
    if (deck[i].playerId == jugadorCarta1.playerId) continue;
    jugadorCarta2 = deck[i];
    break;
  }
  CargarStats();
}

std::vector<engine::Text*> HigherLowerManager::labels(engine::Handle<engine::GameObject>& card) const {
  if (!card) return {};
  return card->getComponentsInChildren<engine::Text>();
}

void HigherLowerManager::fillValues(std::vector<engine::Text*>& texts, const JugadorZan& jugador,
                                    bool withRating) {
  if (texts.size() < 9) return;
  if (withRating) texts[0]->text = std::to_string(jugador.media);
  const auto& abbr = hl::abbreviations(hl::isGoalkeeper(jugador));
  const auto values = hl::attributes(jugador);
  for (std::size_t i = 0; i < 6; ++i) texts[2 + i]->text = std::to_string(values[i]) + std::string(abbr[i]);
}

void HigherLowerManager::CargarStats() {
  std::vector<engine::Text*> texts1 = labels(carta1);
  if (texts1.size() >= 9) {
    fillValues(texts1, jugadorCarta1, true);
    texts1[1]->text = jugadorCarta1.posicion;
    texts1[8]->text = jugadorCarta1.nombre;
    if (carta1Tipo) CargarTipoCartas(jugadorCarta1, *carta1Tipo, texts1);
  }
  std::vector<engine::Text*> texts2 = labels(carta2);
  if (texts2.size() >= 9) {
    texts2[1]->text = jugadorCarta2.posicion;
    if (hl::isGoalkeeper(jugadorCarta2)) {
      const auto& abbr = hl::abbreviations(true);
      for (std::size_t i = 0; i < 6; ++i) texts2[2 + i]->text = "??" + std::string(abbr[i]);
    }
    if (carta2Tipo) CargarTipoCartas(jugadorCarta2, *carta2Tipo, texts2);
    texts2[8]->text = jugadorCarta2.nombre;
  }
  showPictures(carta1, jugadorCarta1);
  showPictures(carta2, jugadorCarta2);
  setText(txtNameHas, jugadorCarta1.nombre + " HAS");
  setText(txtThanName, "THAN " + jugadorCarta2.nombre);
}

void HigherLowerManager::showPictures(engine::Handle<engine::GameObject>& card, const JugadorZan& jugador) {
  if (!card || !f) return;
  // The card view's images after its background: photo, flag, crest.
  std::vector<engine::Image*> images = card->getComponentsInChildren<engine::Image>();
  if (images.size() < 4) return;
  const std::optional<engine::Sprite> pictures[3] = {f->CargarFotoJugador(jugador.urlFoto),
                                                     f->CargarNacionalidad(jugador.nacionalidad),
                                                     f->CargarEquipo(jugador.equipo)};
  for (std::size_t k = 0; k < 3; ++k) {
    images[k + 1]->sprite = pictures[k];
    images[k + 1]->color = pictures[k] ? engine::Color::white() : engine::Color::clear();
  }
}

void HigherLowerManager::CargarTipoCartas(const JugadorZan& jugador, engine::Image& carta,
                                          const std::vector<engine::Text*>& txtValues) {
  const hl::CardLook look = hl::cardLook(jugador.tipo);
  if (static_cast<std::size_t>(look.lookIndex) < tipoCartas.size()) {
    carta.sprite = tipoCartas[static_cast<std::size_t>(look.lookIndex)];
  }
  if (!look.labelColour) return;
  for (engine::Text* text : txtValues) text->color = *look.labelColour;
}

void HigherLowerManager::AtributoAlAzar() {
  const int r = engine::random::range(0, 10);
  const bool goalkeeper = hl::isGoalkeeper(jugadorCarta1) || hl::isGoalkeeper(jugadorCarta2);
  setText(txtAttribute, std::string(hl::attributeWord(r, goalkeeper)));
}

void HigherLowerManager::AsignarPuntos() {
  const int s = engine::prefs::getInt(kScoreKey, 0);
  setText(txtScore, "SCORE: " + std::to_string(s));
  highscore = engine::prefs::getInt(kRecordKey, 0);
  engine::log::info("HIHG: " + std::to_string(highscore));
  if (highscore > s) {
    if (highscore >= 1) setText(txtHighScore, "HIGHSCORE: " + std::to_string(highscore));
  } else if (highscore != 0) {
    setText(txtHighScore, "HIGHSCORE: " + std::to_string(s));
    if (txtScore) txtScore->color = yellow();
  }
}

void HigherLowerManager::MostrarCarta2Stats() {
  std::vector<engine::Text*> texts2 = labels(carta2);
  fillValues(texts2, jugadorCarta2, true);
}

void HigherLowerManager::ComprobarAcierto(int selected) {
  if (!dealt_) return;
  MostrarCarta2Stats();
  if (btnHigher) btnHigher->interactable = false;
  if (btnLower) btnLower->interactable = false;
  const std::string word = txtAttribute ? txtAttribute->text : std::string(hl::kRating);
  const bool right = hl::isRightAnswer(hl::attributeValue(jugadorCarta1, word),
                                       hl::attributeValue(jugadorCarta2, word), selected);
  PanelFin::hl = std::string(hl::relationShown(selected, right));
  if (right) {
    engine::log::info("ACERTADO!");
    jugadorActual = jugadorCarta2;
    SumarPuntos();
    AsignarPuntos();
    setText(pCorrectScore, "+" + std::to_string(puntosGanados));
    if (pCorrect) world().tweens().scale(*pCorrect, {1, 1, 0}, 0.15f);
    if (audioAcierto) audioAcierto->play();
    return;
  }
  const std::int32_t e = trailingNumber(txtScore ? txtScore->text : std::string()).value_or(0);
  engine::log::info("PUNTOS :" + std::to_string(e));
  if (e > engine::prefs::getInt(kRecordKey, 0)) {
    engine::prefs::setInt(kRecordKey, e);
    if (txtRecord) txtRecord->color = yellow();
  }
  // The game's score becomes coins at game over, whichever way the player then
  // leaves (a new game or the menu), so it is credited exactly once.
  if (e > 0) {
    DataManager::jugador.puntos += e;
    DataManager::jugador.SavePlayer();  // a failure is reported by the save; the coins stay in memory
  }
  if (pIncorrect) world().tweens().scale(*pIncorrect, {1, 1, 0}, 0.15f);
  setText(txtScoreFin, std::to_string(e));
  setText(txtRecord, std::to_string(e));
  if (e >= hl::kLeaderboardOfferFrom && !leaderboardLoadFailed()) {
    setText(txtScoreRecord, "SCORE: " + std::to_string(e));
    if (panelRecord) panelRecord->setActive(true);
    DataManager::AdMostrado = true;
  }
  engine::log::info("FALLO");
  if (audioFallo) audioFallo->play();
  if (pFin) pFin->setActive(true);
}

void HigherLowerManager::SumarPuntos() {
  const std::int32_t c = trailingNumber(txtScore ? txtScore->text : std::string()).value_or(0);
  puntosGanados = hl::pointsFor(txtAttribute ? txtAttribute->text : std::string(hl::kRating));
  engine::prefs::setInt(kScoreKey, c + puntosGanados);
}

void HigherLowerManager::Continue() {
  if (carta1) world().tweens().scale(*carta1, {0, 0, 0}, 0.35f);
  if (!carta2) {
    onCompleteFunc();
    return;
  }
  world()
      .tweens()
      .moveLocalY(*carta2, hl::kCardRestY, 0.75f)
      .setEase(engine::Ease::InOutBack)
      .setOnComplete(*this, [](HigherLowerManager& self) { self.onCompleteFunc(); });
}

void HigherLowerManager::onCompleteFunc() { world().scenes().loadScene(kScene); }

void HigherLowerManager::ButtonClick(engine::GameObject& go) {
  world().tweens().scale(go, {0.9f, 0.9f, 0}, 0.5f);
  world().tweens().scale(go, {1, 1, 0}, 0.5f).setDelay(0.5f);
}

void HigherLowerManager::CerrarPanel(engine::GameObject& go) { go.setActive(false); }

void HigherLowerManager::ReiniciarJuego() {
  jugadorActual.reset();
  // The finished game's score was credited at game over.
  engine::prefs::setInt(kScoreKey, 0);
  if (engine::random::range(1.0f, 10.0f) <= 2.5f) DataManager::AdMostrado = false;
  CargarEscena();
}

namespace {
engine::Routine loadAndWait(engine::World& world) {
  std::shared_ptr<engine::AsyncOperation> operation = world.scenes().loadSceneAsync(kScene);
  if (!operation) co_return;
  co_await engine::until(operation);
}
}  // namespace

void HigherLowerManager::CargarEscena() { startRoutine(loadAndWait(world())); }

void HigherLowerManager::CopiarResultado() {
  const std::int32_t score = trailingNumber(txtScoreFin ? txtScoreFin->text : std::string()).value_or(0);
  const std::int32_t best = std::max(score, engine::prefs::getInt(kRecordKey, 0));
  if (!engine::clipboard::copy(hl::resultLine(score, best)))
    engine::log::warning("higher-or-lower: the result could not be copied");
}

void HigherLowerManager::TeclaPulsada(engine::Key key) {
  using engine::Key;
  engine::Button* target = nullptr;
  if (key == Key::Up || key == Key::H) target = btnHigher.get();
  if (key == Key::Down || key == Key::L) target = btnLower.get();
  if (key == Key::Enter) {
    if (pCorrect && pCorrect->transform().localScale.x == 1) target = btnContinue.get();
    else if (pFin && pFin->activeInHierarchy()) target = btnNewGame.get();
  }
  if (target) ui::pressFromKey(world(), *target);
}

void HigherLowerManager::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(f);
  remap.apply(btnContinue);
  remap.apply(btnNewGame);
  remap.apply(carta1);
  remap.apply(carta1Tipo);
  remap.apply(carta2Tipo);
  remap.apply(carta2);
  remap.apply(txtNameHas);
  remap.apply(txtAttribute);
  remap.apply(txtThanName);
  remap.apply(txtHighScore);
  remap.apply(txtScore);
  remap.apply(pFin);
  remap.apply(pCorrect);
  remap.apply(pIncorrect);
  remap.apply(pCorrectScore);
  remap.apply(btnHigher);
  remap.apply(btnLower);
  remap.apply(audioAcierto);
  remap.apply(audioFallo);
  remap.apply(panelRecord);
  remap.apply(txtScoreRecord);
  remap.apply(txtRecord);
  remap.apply(txtScoreFin);
}

}  // namespace game
