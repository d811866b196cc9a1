// The scores screen's tabs and figures, and the achievement counters' timer.
#include "game/menu/ScoresAttributesManager.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/menu/MenuRules.h"
#include "game/ui/Tr.h"
#include "game/cards/DisplayName.h"

namespace game {

namespace {

// Empty until atrib() fills it. The function-local static makes one copy serve every instance, so
// the menu's screen and the guess game's timer work on the same counters.
std::optional<Attributos>& memoria() {
  static std::optional<Attributos> loaded;
  return loaded;
}

// A handle that resolves to nothing is passed over, so a scene may leave labels unset.
void setText(const engine::Handle<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->text = std::move(text);
}

std::string segundosTexto(float seconds) { return ui::decimal(static_cast<double>(seconds), 1) + " s"; }

}  // namespace

// The reference points into the optional held by memoria(): changes made through it are kept in
// memory at once, but reach the file only through contadores::guardar.
Attributos& ScoresAttributesManager::atrib() {
  std::optional<Attributos>& a = memoria();
  if (!a) a = contadores::cargar();
  return *a;
}

// Destroys the object that atrib() handed out, so a reference taken earlier must not be used after
// this call.
void ScoresAttributesManager::OlvidarAtributos() { memoria().reset(); }

void ScoresAttributesManager::TabScores(std::int32_t tab) {
  const bool progress = tab == 0;
  if (engine::GameObject* p = pProgress.get()) p->setActive(progress);
  if (engine::GameObject* p = pAttributes.get()) p->setActive(!progress);
  if (engine::Image* b = btnTabProgress.get()) b->color = progress ? tabSelected : tabUnselected;
  if (engine::Image* b = btnTabAttributes.get()) b->color = progress ? tabUnselected : tabSelected;
  // The panels' parts are found among active objects: filled once shown.
  if (!progress) CargarAtributos();
}

void ScoresAttributesManager::CargarScores() {
  CargarProgress();
  // While the attributes panel is hidden its figures are left alone; TabScores loads them when
  // that tab is opened.
  if (engine::GameObject* p = pAttributes.get(); p && p->activeInHierarchy()) CargarAtributos();
}

void ScoresAttributesManager::CargarProgress() {
  const Player& jugador = DataManager::jugador;
  setText(txtGuessedPlayers, ui::number(jugador.aciertosTotalesJugador));
  setText(txtWrongPlayers, ui::number(jugador.fallosTotalesJugador));
  setText(txtHighScoreProgress, ui::number(jugador.highScore));
  const Attributos& a = atrib();
  // With no most guessed player yet, the label keeps the text it already has.
  if (!a.masAcertado.empty()) {
    setText(txtMostGuessedPlayer, displayName(a.masAcertado) + " (" + ui::number(a.masAcertadoVeces) + ")");
  }
  setText(txtOpenPacksProgress, ui::number(jugador.numPackAbiertos));
  // This record comes from the preferences, not from the profile, and reads as 0 until one is
  // stored.
  setText(txtHigherLower, ui::number(engine::prefs::getInt("recordhl", 0)));
}

// Shows one count in three ways: the slider and the colours stop at kMetaPanel, while the label
// gives the full number. A count of 73 fills the slider at 50 and still reads "73".
void ScoresAttributesManager::llenarPanel(const engine::Handle<engine::GameObject>& panel, std::int32_t cuenta) {
  engine::GameObject* p = panel.get();
  if (!p) return;
  // The panel's parts by their place: the circle is its first image after its
  // own background, the number its first label, the slider its only slider.
  std::vector<engine::Image*> images = p->getComponentsInChildren<engine::Image>();
  engine::Text* numero = p->getComponentInChildren<engine::Text>();
  engine::Slider* slider = p->getComponentInChildren<engine::Slider>();
  if (slider) {
    // Maximum and value are both set before ColorSlider, which reads them back from the slider to
    // pick the colour.
    slider->maxValue = kMetaPanel;
    slider->setValue(std::min(static_cast<float>(cuenta), kMetaPanel));
    ColorSlider(*slider);
  }
  if (numero) numero->text = std::to_string(cuenta);
  // The circle is images[1], so a panel with a single image gets its number but no colouring.
  if (numero && images.size() > 1) {
    const std::int32_t porCiento =
        menurules::valorEnEscala99(std::min(static_cast<float>(cuenta), kMetaPanel), kMetaPanel).value_or(0);
    ColorPanelCircle(porCiento, *numero, *images[1]);
  }
}

void ScoresAttributesManager::CargarAtributos() {
  const Attributos& a = atrib();
  llenarPanel(pPace, a.cincoSegundos);
  llenarPanel(pShooting, a.disparoMasOchenta);
  llenarPanel(pPassing, a.pasesMasOchenta);
  llenarPanel(pDribbling, a.dribblingMasOchenta);
  llenarPanel(pDefense, a.defensaMasOchenta);
  llenarPanel(pPhysical, a.fisicoMasOchenta);
  // A fastest time of 99 or more is shown as "-" instead of as seconds; 4.2 becomes "4.2 s".
  setText(txtContadores[0], a.AciertoMasRapido >= 99.0f ? std::string("-") : segundosTexto(a.AciertoMasRapido));
  setText(txtContadores[1], ui::number(a.jugadoresSeguidos));
  setText(txtContadores[2], ui::number(a.cartasEspeciales));
  setText(txtContadores[3], ui::number(a.SinPistas));
  setText(txtContadores[4], ui::number(a.cincoMinutos));
  setText(txtContadores[5], ui::number(a.puntosTotalesAcumulados));
}

void ScoresAttributesManager::ComprobacionesAciertoAtributos(const JugadorZan& player, std::int32_t pistas,
                                                             bool onlyAtributes, std::int32_t puntos) {
  // Stops the clock, so contadorInicio stays at the time of this answer. Nothing in this class
  // starts it again: another round is timed by a new component, whose count begins at 0.
  contadorActivo = false;
  Attributos& a = atrib();
  contadores::contarAcierto(a, player, pistas, onlyAtributes, puntos, contadorInicio);
  contadores::guardar(a);
}

void ScoresAttributesManager::update(float deltaTime) {
  // Both clocks stand still after a right answer and outside the guess scene. contadorTotal is
  // static and carries on across components, while contadorInicio belongs to this one.
  if (!contadorActivo || world().scenes().activeSceneIndex() != kGuessScene) return;
  contadorTotal += deltaTime;
  contadorInicio += deltaTime;
  Attributos& a = atrib();
  // Runs each timed frame, so the file is written only when aplicarVentanas reports true.
  if (contadores::aplicarVentanas(a, contadorTotal)) contadores::guardar(a);
}

engine::Color ScoresAttributesManager::colorDe(std::int32_t numero) const {
  switch (menurules::bandaDe(numero)) {
    case menurules::Banda::Rojo: return red;
    case menurules::Banda::Amarillo: return yellow;
    case menurules::Banda::Verde: return green;
  }
  // Reached only by a value outside the three bands, since each case returns.
  return red;
}

void ScoresAttributesManager::ColorPanelCircle(std::int32_t txtNumero, engine::Text& texto,
                                               engine::Image& circulo) const {
  const engine::Color c = colorDe(txtNumero);
  circulo.color = c;
  texto.color = c;
}

void ScoresAttributesManager::ColorSlider(engine::Slider& slider) const {
  std::vector<engine::Image*> images = slider.gameObject().getComponentsInChildren<engine::Image>();
  // The fill is the second image; a slider with fewer keeps its colours.
  if (images.size() < 2) return;
  const std::optional<std::int32_t> valor = menurules::valorEnEscala99(slider.value(), slider.maxValue);
  images[1]->color = valor ? colorDe(*valor) : red;
}

// Only the ScoresView part is handed over, so a handle declared directly in this class would need
// its own remapping here.
void ScoresAttributesManager::remapReferences(const engine::ObjectRemap& remap) {
  ui::remap(static_cast<ScoresView&>(*this), remap);
}

}  // namespace game
