// The full card and the mini card as screen objects, built once and copied by
// the scenes (engine::World::instantiate). Their parts are in the order card
// drawing expects:
//   images: the card's own (background), "Foto", "Bandera", "Escudo";
//   labels: "Nombre", "Media", "Posicion", then on the full card the six
//   attributes under "Atributos" (PAC, SHO, PAS in the left column, DRI, DEF,
//   PHY in the right).
// Positions follow cardlayout (game/cards/CardLayout.h).
//
// A card's view names its parts (photo, flag, crest, labels, background) for
// screens that change one part; card drawing (Functions::CargarCarta) keeps
// addressing them by their place in the active-part lists, as the game does.
#pragma once

#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace game {

// The names of a card's parts, as children of the card object.
namespace cardparts {
inline constexpr const char* kFullCard = "Carta";
inline constexpr const char* kMiniCard = "CartaMini";
inline constexpr const char* kPhoto = "Foto";
inline constexpr const char* kFlag = "Bandera";
inline constexpr const char* kCrest = "Escudo";
inline constexpr const char* kName = "Nombre";
inline constexpr const char* kRating = "Media";
inline constexpr const char* kPosition = "Posicion";
inline constexpr const char* kAttributes = "Atributos";
// Under "Atributos", in drawing order.
inline constexpr std::array<const char*, 6> kAttribute = {"PAC", "SHO", "PAS", "DRI", "DEF", "PHY"};
inline constexpr const char* kShadow = "Sombra";
}  // namespace cardparts

// Named handles to the parts of one card (a built card or a copy of one).
struct CardView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::Image> background;  // the card's own image
  engine::Handle<engine::Image> photo;
  engine::Handle<engine::Image> flag;
  engine::Handle<engine::Image> crest;
  engine::Handle<engine::Text> name;
  engine::Handle<engine::Text> rating;
  engine::Handle<engine::Text> position;
  std::array<engine::Handle<engine::Text>, 6> attributes;  // null on a mini card

  bool isFull() const;
  // Every part the card's size has is present.
  bool complete() const;
};

// The view of a card object by its part names; a missing part reads as null.
CardView viewOfCard(engine::GameObject& card);

// Builds a card and returns its view.
CardView makeFullCard(engine::World& world, engine::GameObject* parent, std::string name = cardparts::kFullCard);
CardView makeMiniCard(engine::World& world, engine::GameObject* parent, std::string name = cardparts::kMiniCard);

// A 300 x 420 card under `parent` (a scene root when null), centred.
engine::GameObject& buildFullCard(engine::World& world, engine::GameObject* parent,
                                  std::string name = cardparts::kFullCard);
// A 120 x 168 card under `parent` (a scene root when null), centred.
engine::GameObject& buildMiniCard(engine::World& world, engine::GameObject* parent,
                                  std::string name = cardparts::kMiniCard);

// The soft shadow a card casts (black at 35 %, 12 units down), as an image under
// `parent` for a card of `cardSize` centred at `at`. Add it before the card so
// it is drawn first; it is not part of the card, so it never shifts the card's
// element order.
engine::GameObject& buildCardShadow(engine::GameObject& parent, engine::Vec2 cardSize, engine::Vec2 at = {});

}  // namespace game
