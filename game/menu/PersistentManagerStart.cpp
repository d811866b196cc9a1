// The hub's start-up and its buttons: the profile refill, the consent, rating
// and coins checks, the user name and coins labels, the database read, the
// per-frame loading-panel rule, and the operations bound to the menu's buttons.
#include <cassert>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/data/SaveSystem.h"
#include "game/data/StartingCoins.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/MenuRules.h"
#include "game/ui/PressDip.h"
#include "game/ui/Tr.h"

namespace game {

namespace {

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void PersistentManager::awake() {
  // A holder whose leaderboard load is already over needs no loading panel.
  if (d && d->cargado) setShown(panelLoading, false);
}

void PersistentManager::start() {
  // The live profile, refilled from the save file. Whether a stored profile came
  // back decides whether starting coins may be granted.
  if (SaveSystem::Unsaved()) {
    // The last save failed: the file is older than the live profile, which is
    // kept (it is a stored profile all the same) and saved again.
    DataManager::jugador.LoadPlayer();
    perfilCargado_ = true;
  } else {
    std::optional<Player> stored = SaveSystem::LoadPlayer();
    perfilCargado_ = stored.has_value();
    if (stored) DataManager::jugador = std::move(*stored);
  }
  jugador = &DataManager::jugador;
  if (!f) f = world().findObjectOfType<Functions>();

  Comprobaciones();
  MostrarMonedas();
  if (d) LeerBaseDeDatos();
  if (!HayCartas()) BloquearJuegos();
}

void PersistentManager::LeerBaseDeDatos() {
  // ReadCSVFiles reports a missing, unreadable or empty file itself and keeps
  // the error in d->databaseError for the screens; this says what it means.
  if (ReadCSVFiles() && d->lJugadores.empty()) {
    engine::log::error(std::string(kDatabaseFile) + " gives no card: there is no card to play with");
  }
}

void PersistentManager::update(float /*deltaTime*/) {
  if (PlayerScore::cargarRanking) {
    setShown(panelLoading, false);
    if (d) d->cargado = true;
  }
  if (PlayerScore::cargarError) {
    setShown(panelLoading, false);
    setShown(btnRanking, false);
    rankingOculto_ = true;
    if (d) d->cargado = true;
  } else if (rankingOculto_ && PlayerScore::cargarRanking) {
    // The board loaded after all (the server came back): the entry returns.
    setShown(btnRanking, true);
    rankingOculto_ = false;
  }
}

void PersistentManager::Comprobaciones() {
  SetGDPR();
  ComprobarRate();
  SetPuntos();
  SetNomUsuario();
  DeleteOldData();
}

void PersistentManager::SetGDPR() {
  if (engine::prefs::getInt("gdpr", 0) != 1) setShown(panelGDPR, true);
}

void PersistentManager::ComprobarRate() {
  if (jugador->aciertosTotalesJugador <= kRatingAciertos) return;
  const int rate = engine::prefs::getInt("rate21", 0);
  if (rate == 0) setShown(imageRate, true);
  if (rate == 2) setShown(btnMenuRating, true);
  setShown(btnMenuGames, true);
}

void PersistentManager::SetPuntos() { concederMonedasIniciales(*jugador, perfilCargado_); }

void PersistentManager::SetNomUsuario() {
  if (engine::Text* label = txtNameUsuario.get()) label->text = menurules::nombreVisible(jugador->nomUsuario);
}

void PersistentManager::MostrarMonedas() {
  if (engine::Text* label = txtMonedas.get()) label->text = ui::number(jugador ? jugador->puntos : 0);
}

bool PersistentManager::HayCartas() const { return d && !d->lJugadores.empty(); }

void PersistentManager::BloquearJuegos() {
  for (const auto& button : btnsJugar) {
    if (engine::Button* b = button.get()) b->interactable = false;
  }
  setShown(txtSinDatos, true);
}

void PersistentManager::Jugar() {
  if (cargando_) return;  // a second tap while the game loads starts nothing
  if (!HayCartas()) {
    engine::log::warning("The guess game needs the player database, which holds no card");
    return;
  }
  startRoutine(CargarEscena(kGuessScene));
}

engine::Routine PersistentManager::CargarEscena(std::int32_t indexEscena) {
  cargando_ = true;
  std::shared_ptr<engine::AsyncOperation> load = world().scenes().loadSceneAsync(indexEscena);
  long loggedFrame = -1;
  while (!load->isDone()) {
    // One line per frame: a routine started by a tap resumes once more in the
    // same frame's routine pass.
    if (world().time().frameCount != loggedFrame) {
      loggedFrame = world().time().frameCount;
      char line[32];
      std::snprintf(line, sizeof line, "%g", static_cast<double>(load->progress()));
      engine::log::info(line);
    }
    co_await engine::nextFrame();
  }
  cargando_ = false;
}

void PersistentManager::CargarNuevaEscena(std::int32_t indexEscena) {
  // The games cannot draw a card from an empty database.
  if ((indexEscena == 1 || indexEscena == 2) && !HayCartas()) {
    engine::log::warning("Scene " + std::to_string(indexEscena) +
                         " needs the player database, which holds no card");
    return;
  }
  world().scenes().loadScene(indexEscena);
}

void PersistentManager::ButtonGuess(bool show) { setShown(panelCartas, show); }

void PersistentManager::AbrirPanel(engine::GameObject& go) { go.setActive(true); }

void PersistentManager::CerrarPanel(engine::GameObject& go) { go.setActive(false); }

void PersistentManager::SetGDPR(engine::GameObject& btn) {
  if (f) f->AnimationZoom2(btn);
  if (engine::AudioSource* sound = click.get()) sound->play();
  engine::prefs::setInt("gdpr", 1);
  setShown(panelGDPR, false);
}

void PersistentManager::VotarJuego() {
  engine::prefs::setInt("rate21", 1);
  jugador->puntos += kRatingReward;
  SaveSystem::SavePlayerSoon(*jugador);
  MostrarMonedas();
  setShown(imageRate, false);
  setShown(btnMenuRating, false);
}

void PersistentManager::RatingCanceled() { engine::prefs::setInt("rate21", 2); }

void PersistentManager::IrALink(std::string_view url) { engine::device::openUrl(url); }

void PersistentManager::IraLink(std::string_view link) {
  if (engine::AudioSource* sound = click.get()) sound->play();
  IrALink(link);
}

void PersistentManager::GameFeel(engine::GameObject& go) { ui::dip(go); }

void PersistentManager::CambiarCartas(std::int32_t n) {
  assert(n >= 0 && static_cast<std::size_t>(n) < btnCartas.size() && "a category button 0 to 3");
  if (n < 0 || static_cast<std::size_t>(n) >= btnCartas.size()) return;
  engine::Image* button = btnCartas[static_cast<std::size_t>(n)].get();
  if (!button) return;
  std::vector<engine::Image*> images = button->gameObject().getComponentsInChildren<engine::Image>();
  if (images.size() < 3) return;
  const bool on = button->color.a >= 0.5f;
  engine::TweenSystem& tweens = world().tweens();
  if (!on) {
    button->color.a = 0.5f;
    images[1]->color.a = 1.0f;
    tweens.scale(images[2]->gameObject(), {1, 1, 1}, 0.5f);
  } else {
    button->color.a = 0.15f;
    images[1]->color.a = 0.5f;
    tweens.scale(images[2]->gameObject(), {0, 0, 0}, 0.25f);
  }
}

}  // namespace game
