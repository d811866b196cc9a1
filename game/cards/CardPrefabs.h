// The full card and the mini card as screen objects, built once and copied by
// the scenes (engine::World::instantiate). Their parts are in the order card
// drawing expects:
//   images: the card's own (background), "Foto", "Bandera", "Escudo";
//   labels: "Nombre", "Media", "Posicion", then on the full card the six
//   attributes under "Atributos" (PAC, SHO, PAS in the left column, DRI, DEF,
//   PHY in the right).
// Positions follow cardlayout (game/cards/CardLayout.h).
#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

// A 300 x 420 card under `parent` (a scene root when null), centred.
engine::GameObject& buildFullCard(engine::World& world, engine::GameObject* parent, std::string name = "Carta");
// A 120 x 168 card under `parent` (a scene root when null), centred.
engine::GameObject& buildMiniCard(engine::World& world, engine::GameObject* parent,
                                  std::string name = "CartaMini");
