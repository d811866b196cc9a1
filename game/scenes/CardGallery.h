// The card gallery: a scene of its own (not one of the game's three) that shows
// every card look drawn from the player database, a goalkeeper card and a card
// without a crest in a carousel of full cards, and the best-rated players as mini
// cards in a paged grid. Tapping a card plays the press, shrink and shake
// animations in turn. Open it with `pitchquiz --scene 60`.
//
// Built from its layout (CardGalleryLayout.h) with the screen kit (game/ui);
// the CardGallery component on the root holds the view of its parts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/cards/CardPrefabs.h"
#include "game/data/JugadorZan.h"
#include "game/ui/Button.h"
#include "game/ui/Carousel.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace game {

class DataManager;
class Functions;

inline constexpr int kCardGalleryScene = 60;

// Registers the gallery's builder under kCardGalleryScene.
void registerCardGallery(engine::World& world);

// On every card of the gallery: each tap plays the next of the three press
// animations (press, shrink press, shake).
class CardGalleryTap : public engine::Component {
 public:
  engine::Handle<Functions> functions;
  int taps = 0;

  void Tap();
  void remapReferences(const engine::ObjectRemap& remap) override;
};

// The gallery's parts, by name.
struct CardGalleryView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::Text> titulo;
  engine::Handle<engine::Text> subtitulo;
  ui::CarouselView cartas;                // the full cards' carousel
  ui::CarouselView minis;                 // the mini cards' carousel
  std::vector<CardView> cartasCompletas;  // in page order
  std::vector<CardView> cartasMini;
  ui::ButtonView anterior;
  ui::ButtonView siguiente;
  engine::Handle<engine::Text> numero;
  engine::Handle<engine::Text> total;
  engine::Handle<engine::GameObject> sinDatos;  // the notice shown without a database; null otherwise
};

// On the gallery's root: its view and the card presentation it draws with.
class CardGallery : public engine::Component {
 public:
  CardGalleryView view;
  engine::Handle<Functions> functions;
};

// What the gallery shows, chosen from the database: one card per look (type
// codes 0 to 10), then a goalkeeper and a card whose club has no crest, each
// with its caption; and the best-rated players for the mini-card pages.
struct GalleryCards {
  struct Shown {
    JugadorZan jugador;
    std::string caption;
  };
  std::vector<Shown> full;
  std::vector<JugadorZan> mini;
};
GalleryCards chooseGalleryCards(const DataManager& data, std::size_t miniCount);

}  // namespace game
