// The hint countdown of the guess game.
#include "game/guess/CargarPista.h"

#include <cassert>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/guess/GameManager.h"

namespace game {

namespace {

// Only x is tested because ocultar zeroes all three axes together; an object already showing keeps
// whatever scale it has.
void mostrarSiOculto(engine::GameObject* object) {
  if (object && object->transform().localScale.x == 0) object->transform().localScale = {1, 1, 1};
}

void ocultar(engine::GameObject* object) {
  if (object) object->transform().localScale = {0, 0, 0};
}

}  // namespace

void CargarPista::start() {
  assert(ui::complete(view) && "guess game: the countdown left a part of its view unset");
}

void CargarPista::update(float deltaTime) {
  // After the tenth uncovering no Esperar is started and empezarContador stays true, so the test
  // for 10 is what keeps later frames from uncovering again.
  if (enPausa || !empezarContador || GameManager::nDescubiertas == 10) return;
  engine::GameObject* panelPista = view.txtPista ? view.txtPista->parent() : nullptr;
  // Shows the countdown again after a pause.
  mostrarSiOculto(&gameObject());
  mostrarSiOculto(panelPista);
  mostrarSiOculto(view.textIndicator ? &view.textIndicator->gameObject() : nullptr);

  if (currentamount > 0) {
    // The frame that crosses zero still returns below: 0.01 s left minus a 0.016 s frame shows 0,
    // and the next running update uncovers the element.
    currentamount -= deltaTime;
    mostrarSegundos();
    // The divisor is fixed, so a first round set to 5 seconds starts with the bar about half full.
    if (view.loadingBar) view.loadingBar->fillAmount = std::max(0.0f, currentamount) / kSegundosPista;
    return;
  }
  MostrarPista();
  ocultar(&gameObject());
  ocultar(panelPista);
  ++GameManager::nDescubiertas;
  if (GameManager::nDescubiertas != 10) startRoutine(Esperar());
}

void CargarPista::mostrarSegundos() {
  // Whole seconds, halves rounded up; never below 0 when the last frame overshoots.
  if (view.textIndicator)
    view.textIndicator->text = std::to_string(static_cast<int>(std::lround(std::max(0.0f, currentamount))));
}

void CargarPista::PistaClick() {
  currentamount = 0;
  mostrarSegundos();
  if (view.loadingBar) view.loadingBar->fillAmount = 0;
}

void CargarPista::MostrarPista() {
  // With no live element nothing is scaled, yet update still counts the hint as uncovered.
  if (engine::GameObject* elemento = goPista.get()) world().tweens().scale(*elemento, {1, 1, 1}, 0.5f);
}

engine::Routine CargarPista::Esperar() {
  empezarContador = false;
  co_await engine::seconds(kSegundosEspera);
  currentamount = kSegundosPista;
  // empezarContador is left false here: raising newPista does not itself restart the countdown.
  GameManager::newPista = true;
}

void CargarPista::Detener() {
  empezarContador = false;
  // Drops a waiting Esperar before it can refill the time and raise newPista.
  stopAllRoutines();
}

void CargarPista::remapReferences(const engine::ObjectRemap& remap) { ui::remap(view, remap); }

}  // namespace game
