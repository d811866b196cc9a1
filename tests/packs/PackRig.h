// The pack opener on a tree the tests build, with its own harness: the cards of
// a small database and the rig that builds the pack screens over them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/packs/PackOpenerManager.h"
#include "game/scenes/packs/PackScreens.h"
#include "tests/harness/Harness.h"

namespace packrig {

using namespace game;
using engine::GameObject;

inline JugadorZan card(int id, int media, int tipo = 3, int reputacion = 1, std::string pos = "ST") {
  JugadorZan j;
  j.playerId = std::to_string(id);
  j.nombre = "Player " + j.playerId;
  j.media = media;
  j.tipo = tipo;
  j.reputacion = reputacion;
  j.posicion = std::move(pos);
  return j;
}

// n gold cards rated 76 to 84, ids from `first`, ordinary (code 3), reputation 1.
inline std::vector<JugadorZan> gold(int n, int first = 1) {
  std::vector<JugadorZan> db;
  for (int k = 0; k < n; ++k) db.push_back(card(first + k, 76 + k % 9));
  return db;
}

// One pack opener on a fresh tree, with its own harness.
class Rig {
 public:
  pqtest::Harness h;
  DataManager* data = nullptr;
  PackOpenerManager* m = nullptr;
  GameObject* bar = nullptr;

  ~Rig() {
    PackOpenerManager::adPack = 0;
    PackOpenerManager::bAnuncioPack = false;
    DataManager::jugador = Player{};
  }

  void build(std::vector<JugadorZan> db, int coins, std::vector<std::string> items = {}) {
    DataManager::jugador = Player{};
    DataManager::jugador.puntos = coins;
    DataManager::jugador.lMyItems = std::move(items);
    PackOpenerManager::adPack = 0;
    GameObject& root = h.world().createObject("Menu");
    root.addComponent<engine::RectTransform>().setStretch();
    data = &root.addComponent<DataManager>();
    data->lJugadores = std::move(db);
    cardsprites::loadCardSprites(*data);
    root.addComponent<Functions>().dm = data;
    auto place = [&](const char* name) -> GameObject& {
      GameObject& o = root.addChild(name);
      o.addComponent<engine::RectTransform>().setStretch();
      return o;
    };
    PackPlaces places;
    places.pPackOpener = &place("pPackOpener");
    places.pItems = &place("pItems");
    places.pItems->transform().localPosition = {1000, 0, 0};  // off to the side until shown, as in the menu
    places.pPackResultado = &places.pPackOpener->addChild("pPackResultado");  // inside the opener, as in the menu
    places.pPackResultado->addComponent<engine::RectTransform>().setStretch();
    bar = &place("menuBottom");
    places.menuBottom = bar;
    m = &buildPackScreens(h.world(), places);
    h.frames(1);
  }

  // Chooses a pack and opens it from the offer's control, then lets the animation end.
  void open(int pack, double seconds = 6.5) {
    m->NumPackElegido(pack);
    h.wait(0.6);
    ASSERT_TRUE(h.tap("Menu/pPackOpener/panelAnuncio/Abrir"));
    h.wait(seconds);
  }
  int failures() {
    const auto& played = h.world().audio().history();
    return static_cast<int>(std::count(played.begin(), played.end(), "wrong"));
  }
  std::string coinsLabel() { return m->view.txtMonedas->text; }
  Player& player() { return DataManager::jugador; }
};

}  // namespace packrig
