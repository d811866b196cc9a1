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

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// A 300 x 420 card under `parent` (a scene root when null), centred.
engine::GameObject& buildFullCard(engine::World& world, engine::GameObject* parent, std::string name = "Carta");
// A 120 x 168 card under `parent` (a scene root when null), centred.
engine::GameObject& buildMiniCard(engine::World& world, engine::GameObject* parent,
                                  std::string name = "CartaMini");

// The soft shadow a card casts (black at 35 %, 12 units down), as an image under
// `parent` for a card of `cardSize` centred at `at`. Add it before the card so
// it is drawn first; it is not part of the card, so it never shifts the card's
// element order.
engine::GameObject& buildCardShadow(engine::GameObject& parent, engine::Vec2 cardSize, engine::Vec2 at = {});

}  // namespace game
